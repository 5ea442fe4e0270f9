// The 0x7E command set: the 7-bit packing of what is sent, the payload a
// received message holds, and what each report does.

#include "link/sysex.h"
#include "link_fixture.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1test;

namespace {

// Byte i is (i*73+0x81)&0xFF, giving 81, CA, 13, ... so the top bit is set in some bytes and clear
// in others, which exercises the 7-bit packing.
QByteArray withHighBits(int count) {
  QByteArray a;
  for (int i = 0; i < count; ++i) a.append(char((i * 73 + 0x81) & 0xFF));
  return a;
}

} // namespace

class Midi7eTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Messages are F0 7E 7F, command, count, then groups of up to seven bytes, each byte holding its
  // low seven bits and followed by one byte of the group's top bits, then F7.
  void packing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("message");

    // In a group of n bytes, the top bit of byte i becomes bit n-1-i of the trailing byte: C0 01
    // is a group of two, C0 is byte 0, so it gives bit 1, making 40 01 02.
    QTest::newRow("two bytes") << 0x34 << hex("C001") << hex("F07E7F34024001 02F7");
    // The first group's high bytes are 0, 2 and 6, giving bits 6, 4 and 0, i.e. 51; the lone
    // eighth byte forms a second group, 08 00.
    QTest::newRow("eight bytes, two groups")
        << 0x34 << hex("8102FF0405068708") << hex("F07E7F3408 01027F0405060751 0800 F7");
    QTest::newRow("seven bytes, one group")
        << 0x36 << hex("80000000000001") << hex("F07E7F3607 00000000000001 40 F7");
    QTest::newRow("second group of one with its bit")
        << 0x36 << hex("0000000000000080") << hex("F07E7F3608 00000000000000 00 00 01 F7");
    // Bytes 0, 4, 5 and 6 of the first group are high, giving 40+04+02+01 = 47.
    QTest::newRow("address and mask")
        << 0x34 << hex("C000020AFFFFFF00") << hex("F07E7F3408 4000020A7F7F7F47 0000 F7");
    // With no payload, the count is 00 and F7 follows it directly.
    QTest::newRow("no payload") << 0x27 << QByteArray() << hex("F07E7F2700F7");
  }

  void packing() {
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, message);
    ModuleRig rig;
    // mb7esend returns true when the message goes out; comparing spaced hex makes a mismatch
    // readable byte by byte.
    QVERIFY(rig.link->midi7e.mb7esend(uint8_t(command), payload));
    QCOMPARE(rig.traffic.sent.value(0).toHex(' '), message.toHex(' '));
    // The unit reads back what was packed.
    QCOMPARE(SimulatedUnit::read(message).payload.toHex(), payload.toHex());
  }

  void messageSizes() {
    ModuleRig rig;
    // cmd7e sends count 00 and no payload.
    rig.link->midi7e.cmd7e(0x11);
    rig.link->midi7e.midistring7e(withHighBits(16), 0x37);
    rig.link->midi7e.midistring7e(withHighBits(127), 0x37);
    QCOMPARE(rig.traffic.sent[0], hex("F07E7F1100F7"));
    // Sixteen bytes form groups of 7, 7 and 2, which adds three top-bit bytes: 16+3+6 framing
    // bytes = 25.
    QCOMPARE(rig.traffic.sent[1].size(), 25);
    // 127 bytes form eighteen full groups and one group of one, i.e. nineteen top-bit bytes.
    QCOMPARE(rig.traffic.sent[2].size(), 6 + 127 + 19);
    // A count that does not fit in seven bits is refused.
    QVERIFY(!rig.link->midi7e.midistring7e(withHighBits(128), 0x37));
    // The refused 128-byte send writes nothing; only the three earlier messages are present.
    QCOMPARE(rig.traffic.sent.size(), 3);
  }

  // The GPIO test's one byte: its top bit goes into the group's last byte.
  void packsTheTopBit() {
    ModuleRig rig;
    QVERIFY(rig.link->midi7e.midistring7e(QByteArray(1, char(0x85)), 0x0A));
    // A lone byte's top bit is bit 0 of its group byte: 85 gives 05 then 01.
    QCOMPARE(rig.traffic.sent.value(0), hex("F07E7F0A01 05 01 F7"));
  }

  void unpacking_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("payload");

    // The sizes cover a part group, exactly one group, one group and one byte, two groups, and
    // several groups.
    for (int n : {1, 6, 7, 8, 14, 16, 32}) {
      const QByteArray p = withHighBits(n);
      QTest::addRow("%d bytes", n) << SimulatedUnit::frame7e(0x35, p) << n << p;
    }
    // With no count byte, the count reads 0 and there is no data.
    QTest::newRow("five bytes: no count") << hex("F07E7F27F7") << 0 << QByteArray();
    QTest::newRow("count 0") << hex("F07E7F2700F7") << 0 << QByteArray();
    // The only complete group has top byte 7F, so all seven bytes gain their top bit (81..87); the
    // eighth byte is not there, and it is not made up.
    QTest::newRow("second group cut off")
        << hex("F07E7F3508 01020304050607 7F F7") << 8 << hex("81828384858687");
    // When a group's top-bit byte would be the F7, none of that group is decoded, though the count
    // still reads 2.
    QTest::newRow("top-bits byte would be the F7") << hex("F07E7F35024001F7") << 2 << QByteArray();
    // The count reports the header value, 0x20 = 32, even though only the first complete group,
    // 01..07, is decoded.
    QTest::newRow("count larger than what follows")
        << hex("F07E7F3520 01020304050607 00 08 F7") << 32 << hex("01020304050607");
  }

  void unpacking() {
    QFETCH(QByteArray, message);
    QFETCH(int, count);
    QFETCH(QByteArray, payload);
    // count is the header value; data holds only the bytes that could be decoded.
    const kzm1::Payload7e p = kzm1::unpack7e(kzm1::bytesOf(message));
    QCOMPARE(p.count, count);
    QCOMPARE(p.data.toHex(), payload.toHex());
  }

  // Only the fields listed in a row are checked; an empty list checks none.
  void reports_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("expected"); // "field=value" of the fake window

    const auto m = SimulatedUnit::frame7e;
    // From the six bytes 00 01 01 02 00 1F, bytes 2-3 give Core 01.02, bytes 4-5 give Build 00.1F
    // and bytes 0-1 give HW 00.01; mainrev stays empty at count 6.
    QTest::newRow("revision, count 6")
        << m(0x21, hex("00010102001F")) << QByteArray(" revision data")
        << QStringList{"corerev=Core 01.02 Build 00.1F HW 00.01", "mainrev="};
    // At count 10, bytes 6-9 (02 03 00 2A) give "Main 02.03 Build 00.2A".
    QTest::newRow("revision, count 10")
        << m(0x21, hex("00010102001F0203002A")) << QByteArray(" revision data")
        << QStringList{"corerev=Core 01.02 Build 00.1F HW 00.01", "mainrev=Main 02.03 Build 00.2A"};
    // Only the first group arrives, seven bytes, so the core string is still formed but the main
    // part reads "?.?".
    QTest::newRow("revision, count 10, main part missing")
        << hex("F07E7F210A 00010102001F02 00 F7") << QByteArray(" revision data")
        << QStringList{"corerev=Core 01.02 Build 00.1F HW 00.01", "mainrev=?.?"};
    // Here the top-bit byte would be the F7, so nothing decodes: corerev reads "?.?" and mainrev
    // stays empty.
    QTest::newRow("revision cut short") << hex("F07E7F2106 0001 F7") << QByteArray(" revision data")
                                        << QStringList{"corerev=?.?", "mainrev="};
    QTest::newRow("address") << m(0x43, hex("C000020A")) << QByteArray("IP Address")
                             << QStringList{"ipaddr=192.0.2.10", "ipmask="};
    QTest::newRow("address and mask")
        << m(0x43, hex("C000020AFFFFFF00")) << QByteArray("IP Address")
        << QStringList{"ipaddr=192.0.2.10", "ipmask=255.255.255.0"};
    // The count says 8, but the second group with the mask's last byte is missing, so only the
    // address is set.
    QTest::newRow("address, mask cut off")
        << hex("F07E7F4308 4000020A7F7F7F 47 F7") << QByteArray("IP Address")
        << QStringList{"ipaddr=192.0.2.10", "ipmask="};
    // The GPI byte appears in decimal, A5 → 165.
    QTest::newRow("GPI states") << m(0x24, hex("A5")) << QByteArray(" GPI Input data")
                                << QStringList{"gpi=165"};
    QTest::newRow("GPI without data")
        << m(0x24, {}) << QByteArray(" GPI Input data") << QStringList{"gpi="};
    QTest::newRow("signature") << m(0x40, hex("0102")) << QByteArray("Signature")
                               << QStringList{"corerev=?.?"};
    // A 7E answer returns an empty name and adds no acknowledgement.
    QTest::newRow("negative acknowledgement")
        << hex("F07E7F7EF7") << QByteArray() << QStringList{"acks=0"};
    // 7F counts one acknowledgement, whatever bytes follow it.
    QTest::newRow("acknowledgement with anything after it")
        << hex("F07E7F7F0305F7") << QByteArray("ack") << QStringList{"acks=1"};
    QTest::newRow("sync error") << m(0x27, {}) << QByteArray(" Sync Error") << QStringList{};
    QTest::newRow("front panel") << m(0x2E, {}) << QByteArray("Front panel LED data")
                                 << QStringList{};
    QTest::newRow("unknown") << m(0x50, {}) << QByteArray() << QStringList{};
  }

  void reports() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, name);
    QFETCH(QStringList, expected);
    ModuleRig rig;
    QCOMPARE(rig.link->midi7e.parsemidi7e(kzm1::SysexMessage(message)), name);
    const FakeWindow& w = rig.window;
    QStringList gpi;
    for (uint8_t s : w.gpi) gpi << QString::number(s);
    // Each checked field maps to the fake window's value; the GPI states are joined with commas,
    // and acks comes from the traffic counter.
    const QMap<QString, QString> fields{
        {"corerev", w.corerev}, {"mainrev", w.mainrev},
        {"ipaddr", w.ipaddr},   {"ipmask", w.ipmask},
        {"gpi", gpi.join(',')}, {"acks", QString::number(rig.traffic.acks)}};
    for (const QString& e : expected) {
      const QString field = e.section('=', 0, 0);
      // The whole "field=value" text is compared, so a failure shows which field differs.
      QCOMPARE(field + '=' + fields.value(field), e);
    }
  }

  void autoSetup() {
    ModuleRig rig;
    kzm1::Midi7e& e = rig.link->midi7e;
    const QByteArray table = withHighBits(32);
    // A 32-byte 0x35 table is copied into autosetup, and the load sequence moves from 0 to 1.
    e.parsemidi7e(kzm1::SysexMessage(SimulatedUnit::frame7e(0x35, table)));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.autosetup.data()), 32).toHex(),
             table.toHex());
    QCOMPARE(rig.window.kstate_, 1);

    // Cut after its first group: those seven entries change, the rest stay,
    // and the load sequence still moves on once.
    e.autosetup.fill(0xEE);
    // The first 13 bytes are the five header bytes, seven data bytes and one top-bit byte, i.e.
    // exactly the first group; the appended F7 closes the message.
    e.parsemidi7e(kzm1::SysexMessage(SimulatedUnit::frame7e(0x35, table).left(13) + hex("F7")));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.autosetup.data()), 9).toHex(),
             (table.left(7) + hex("EEEE")).toHex());
    QCOMPARE(rig.window.kstate_, 2);
  }

  // Configuration blocks that run past their array stop at its end.
  void configurationBlocks() {
    ModuleRig rig;
    kzm1::Midisr& r = rig.link->midisr;
    rig.link->midi7e.parsemidi7e(
        kzm1::SysexMessage(SimulatedUnit::frame7e(0x25, hex("FC0102030405060708"))));
    QCOMPARE(r.Uconfig[252], 1);
    QCOMPARE(r.Uconfig[256], 5);
    // 0x26 starts iconfig at 0x1F = 31, so 0A and 0B land at entries 31 and 32.
    rig.link->midi7e.parsemidi7e(kzm1::SysexMessage(SimulatedUnit::frame7e(0x26, hex("1F0A0B0C"))));
    QCOMPARE(r.iconfig[31], 0x0A);
    QCOMPARE(r.iconfig[32], 0x0B);
    // 0x2C starts mconfig at 0, so 09 goes to mconfig[0].
    rig.link->midi7e.parsemidi7e(kzm1::SysexMessage(SimulatedUnit::frame7e(0x2C, hex("0009"))));
    QCOMPARE(r.mconfig[0], 9);
  }
};
KZM1_TEST(Midi7eTest)
#include "midi7e_test.moc"
