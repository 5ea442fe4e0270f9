// The receiver: reassembly of input packets into system-exclusive messages,
// the routing of channel and real-time messages, and what it logs.

#include "link/sysex_message.h"
#include "link_fixture.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1test;

namespace {

// "F0 7D 7F 18 F7 " as the port window shows bytes.
QByteArray spaced(const QByteArray& bytes) { return bytes.toHex(' ').toUpper() + ' '; }

// Builds a system-exclusive message of exactly `length` bytes, F0 7D at the front and F7 at the
// end, so it needs at least three bytes. The filler 0x11 is below 0x80, so only the length decides
// whether the receiver keeps it. For example, longMessage(129) is one byte past the 128 limit.
QByteArray longMessage(int length) {
  QByteArray m(length, char(0x11));
  m[0] = char(0xF0);
  m[1] = char(0x7D);
  m[length - 1] = char(0xF7);
  return m;
}

// Packets of four bytes, the last one padded with zeros.
QByteArray padded(const QByteArray& m) {
  // Zero padding after the F7 is what the receiver must ignore. For example, the five bytes
  // F07D7F18F7 become the two packets F07D7F18 F7000000.
  QByteArray p = m;
  while (p.size() % 4) p.append('\0');
  return p;
}

// Hands the bytes to the receiver four at a time, in order. A trailing group shorter than four
// bytes is never fed (six bytes give one packet), which is why callers pad.
void feed(kzm1::Link& link, const QByteArray& packets) {
  for (qsizetype i = 0; i + 4 <= packets.size(); i += 4) {
    kzm1::Packet p;
    // The cast keeps bytes such as F0 as 240 rather than a negative char.
    for (int j = 0; j < 4; ++j) p[size_t(j)] = uint8_t(packets[i + j]);
    link.midisr.parsemidimb3(p);
  }
}

// Keeps only the system-exclusive rows, so the channel rows written by the mixed-traffic case (for
// example "control change: B0 70 64 00 ") do not count as messages.
QByteArrayList parsedRows(const QByteArrayList& rows) {
  QByteArrayList out;
  for (const QByteArray& r : rows)
    if (r.startsWith("parsesysx: ")) out << r;
  return out;
}

} // namespace

class ReceiverTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each row gives the packets fed, whether the packet order option is on, the messages expected
  // to be dispatched in order, and how many "longer than 128" notes are logged.
  void reassembly_data() {
    QTest::addColumn<QByteArray>("packets");
    QTest::addColumn<bool>("macflag");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<int>("overlong");

    QTest::newRow("F7 as the status byte of a packet")
        << hex("F07D7F18 F7000000") << false << QByteArrayList{hex("F07D7F18F7")} << 0;
    QTest::newRow("F7 inside a data packet, the rest of its packet dropped")
        << hex("F07D7F0A 0102F700") << false << QByteArrayList{hex("F07D7F0A0102F7")} << 0;
    QTest::newRow("F7 last byte of a data packet")
        << hex("F07D7F0A 010203F7") << false << QByteArrayList{hex("F07D7F0A010203F7")} << 0;
    QTest::newRow("F7 inside the F0 packet")
        << hex("F07EF700") << false << QByteArrayList{hex("F07EF7")} << 0;
    // The second F0 packet restarts reassembly, so only F07D7F18F7 is dispatched.
    QTest::newRow("a new F0 drops the unfinished message")
        << hex("F07D7F0A 01020304 F07D7F18 F7000000") << false << QByteArrayList{hex("F07D7F18F7")}
        << 0;
    // The real-time F8, the control change and the note on are handled between the packets without
    // breaking the message being assembled.
    QTest::newRow("real-time and channel messages between packets")
        << hex("F07D7F0A F8000000 B0706400 903C6400 0102F700") << false
        << QByteArrayList{hex("F07D7F0A0102F7")} << 0;
    QTest::newRow("data and F7 before any F0 are dropped")
        << hex("01020304 F7000000") << false << QByteArrayList{} << 0;
    // Traced: F07D7F08 gives all four bytes, 0102AABB gives 01 02 and skips AA BB, 030405CC gives
    // 03 04 05, and F7000000 ends it. Result: F07D7F080102030405F7.
    QTest::newRow("packet order option takes 4, 2, then 3 bytes")
        << hex("F07D7F08 0102AABB 030405CC F7000000") << true
        << QByteArrayList{hex("F07D7F080102030405F7")} << 0;
    // After an F7, data is dropped up to the next F0: no message goes out twice.
    QTest::newRow("data packets after an F7 until the next one")
        << hex("F07D7F0A 0102F700 030405F7") << false << QByteArrayList{hex("F07D7F0A0102F7")} << 0;
    // The second F7 comes with no message open, so nothing is dispatched again.
    QTest::newRow("a lone F7 after a complete answer")
        << hex("F07D7F38 01020304 F7000000 F7000000") << false
        << QByteArrayList{hex("F07D7F3801020304F7")} << 0;
    // The first packet completes F0 7D F7. The 4C 00 and the later F7 arrive before any new F0 and
    // are dropped.
    QTest::newRow("a short message, then more data and an F7")
        << hex("F07DF700 4C00F700") << false << QByteArrayList{hex("F07DF7")} << 0;
    QTest::newRow("two F7 in one packet")
        << hex("F07EF7F7") << false << QByteArrayList{hex("F07EF7")} << 0;
    QTest::newRow("after the F7 a new F0 starts again")
        << hex("F07D7F0A 0102F700 0304F700 F07D7F18 F7000000") << false
        << QByteArrayList{hex("F07D7F0A0102F7"), hex("F07D7F18F7")} << 0;
    // A byte at or above 0x80 between F0 and F7: the message is not the unit's.
    QTest::newRow("status byte in a data packet")
        << hex("F07D7F0A 01900203 F7000000") << false << QByteArrayList{} << 0;
    QTest::newRow("status byte in the F0 packet")
        << hex("F07DB00A 0102F700") << false << QByteArrayList{} << 0;
    // The F0 inside a data packet counts as a stray status byte. Neither the open message nor
    // anything after it up to the next packet-leading F0 is dispatched.
    QTest::newRow("a second F0 inside a data packet")
        << hex("F07D7F0A 01F07D7F 18F70000") << false << QByteArrayList{} << 0;
    QTest::newRow("after a message with a status byte the next one arrives")
        << hex("F07D7F0A 01FE02F7 F07D7F18 F7000000") << false << QByteArrayList{hex("F07D7F18F7")}
        << 0;
    // With the option on, the skipped bytes 99 99 and CC never reach the check for status bytes,
    // so the message still goes out.
    QTest::newRow("packet order option: skipped bytes may be anything")
        << hex("F07D7F08 01029999 0304F7CC") << true
        << QByteArrayList{hex("F07D7F080102"
                              "0304F7")}
        << 0;
    // 128 bytes, F0 and F7 included, make exactly 32 packets and are kept.
    QTest::newRow("128 bytes fit")
        << padded(longMessage(128)) << false << QByteArrayList{longMessage(128)} << 0;
    // 129 bytes spread over 33 packets, yet the note is counted once, not once per packet after
    // the limit.
    QTest::newRow("129 bytes are dropped, noted once")
        << padded(longMessage(129)) << false << QByteArrayList{} << 1;
    // 200 bytes are already a multiple of four, so the next message starts on a packet boundary
    // right after the overlong one.
    QTest::newRow("after an overlong message the next one arrives")
        << padded(longMessage(200)) + hex("F07D7F18 F7000000") << false
        << QByteArrayList{hex("F07D7F18F7")} << 1;
  }

  void reassembly() {
    QFETCH(QByteArray, packets);
    QFETCH(bool, macflag);
    QFETCH(QByteArrayList, messages);
    QFETCH(int, overlong);
    ScopedDialogRecorder dialogs;
    ModuleRig rig;
    // The option has to be set before feeding because it governs how every packet is read.
    rig.link->midisr.macflag = macflag;
    feed(*rig.link, packets);
    // An overlong message is only logged: no box for it, let alone one per packet.
    QVERIFY(dialogs->messages.isEmpty());

    QByteArrayList dispatched;
    int notes = 0;
    for (const QByteArray& row : parsedRows(rig.traffic.rows)) {
      // Notes are told apart by their text. Every other system-exclusive row counts as a
      // dispatched message.
      if (row.contains("longer than 128")) {
        ++notes;
        continue;
      }
      dispatched << row;
    }
    QCOMPARE(notes, overlong);
    QCOMPARE(dispatched.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
      QVERIFY2(dispatched[i].startsWith("parsesysx: " + spaced(messages[i])), dispatched[i]);
  }

  // Controllers 0x70 to 0x77 drive meters, written as "index=value". For example, B5 72 40 gives
  // 0x72 − 0x70 = 2 and 0x40 = 64, so "2=64". Controllers 111 and 120 fall just outside that
  // range. Note on and F2 write no row at all.
  void channelMessages_data() {
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("meter");

    QTest::newRow("meter on channel 6")
        << hex("B5724000") << QByteArray("control change: B5 72 40 00 ") << "2=64";
    QTest::newRow("controller 112, channel 1")
        << hex("B0707F00") << QByteArray("control change: B0 70 7F 00 ") << "0=127";
    QTest::newRow("controller 119")
        << hex("BF770100") << QByteArray("control change: BF 77 01 00 ") << "7=1";
    QTest::newRow("controller 111 is no meter")
        << hex("B06F4000") << QByteArray("control change: B0 6F 40 00 ") << "";
    QTest::newRow("controller 120 is no meter")
        << hex("B0784000") << QByteArray("control change: B0 78 40 00 ") << "";
    QTest::newRow("note on: nothing") << hex("903C6400") << QByteArray() << "";
    QTest::newRow("note off") << hex("803C0000") << QByteArray("note off: 80 3C 00 00 ") << "";
    QTest::newRow("poly pressure")
        << hex("A1020300") << QByteArray("poly key pressure: A1 02 03 00 ") << "";
    QTest::newRow("program change")
        << hex("C2050000") << QByteArray("program change: C2 05 00 00 ") << "";
    QTest::newRow("channel pressure")
        << hex("D3400000") << QByteArray("Channel Pressure: D3 40 00 00 ") << "";
    QTest::newRow("pitch wheel") << hex("E0004000") << QByteArray("Pitch Wheel: E0 00 40 00 ")
                                 << "";
    QTest::newRow("real time") << hex("FE000000") << QByteArray("realtime: FE 00 00 00 ") << "";
    QTest::newRow("system common F2: nothing") << hex("F2010200") << QByteArray() << "";
  }

  // Channel and real-time rows are written whether or not the window logs.
  void channelMessages() {
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, row);
    QFETCH(QString, meter);
    ModuleRig rig;
    rig.traffic.fvisible = false;
    feed(*rig.link, packet);
    QCOMPARE(rig.traffic.rows, row.isEmpty() ? QByteArrayList{} : QByteArrayList{row});
    // The meter list is compared whole, so a message that is not a meter must leave it empty.
    QCOMPARE(rig.window.meters, meter.isEmpty() ? QStringList{} : QStringList{meter});
  }

  void sysexRows_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("row");

    // Rows are compared exactly, blanks included: the command sub-ID 06 adds " Midi Command" after
    // two blanks, and other sub-IDs add nothing.
    QTest::newRow("universal real time, command")
        << hex("F07F7F0602F7") << QByteArray("parsesysx: F0 7F 7F 06 02 F7  Midi Command");
    QTest::newRow("universal real time, other sub-ID")
        << hex("F07F7F0902F7") << QByteArray("parsesysx: F0 7F 7F 09 02 F7 ");
    QTest::newRow("manufacturer 00: no row") << hex("F0000102F7") << QByteArray();
    QTest::newRow("other manufacturer") << hex("F04310F7") << QByteArray("parsesysx: F0 43 10 F7 ");
    QTest::newRow("unknown 0x7D command")
        << hex("F07D7F05F7") << QByteArray("parsesysx: F0 7D 7F 05 F7 Unrecognised midi data - 5 ");
    QTest::newRow("acknowledgement")
        << hex("F07E7F7FF7") << QByteArray("parsesysx: F0 7E 7F 7F F7 ack ");
    // Three bytes leave no room for the byte after 7D and the command, so the row reports a
    // malformed message.
    QTest::newRow("0x7D too short to hold a command")
        << hex("F07DF7") << QByteArray("parsesysx: F0 7D F7 malformed message");
    QTest::newRow("0x7E too short to hold a command")
        << hex("F07E7FF7") << QByteArray("parsesysx: F0 7E 7F F7 malformed message");
  }

  void sysexRows() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, row);
    ModuleRig rig;
    int speakerNames = 0;
    const kzm1::Registration handler =
        rig.link->midi7d.handle(0x00, [&](const kzm1::SysexMessage&) { ++speakerNames; });
    feed(*rig.link, padded(message));
    QCOMPARE(rig.traffic.rows, row.isEmpty() ? QByteArrayList{} : QByteArrayList{row});
    // A message cut before its command must not reach the name handler of 0x00.
    QCOMPARE(speakerNames, 0);
  }

  // The handlers run whether the window logs or not; only the row depends on it.
  void handlersRunWithoutLogging() {
    ModuleRig rig;
    rig.traffic.fvisible = false;
    // The acknowledgement should count one ack, and the 0x0A message with data 01 02 should leave
    // 2 in maintrim[1], while no row is written.
    feed(*rig.link, padded(hex("F07E7F7FF7")) + padded(hex("F07D7F0A0102F7")));
    QCOMPARE(rig.traffic.acks, 1);
    QCOMPARE(rig.link->midi7d.maintrim[1], 2);
    QVERIFY(rig.traffic.rows.isEmpty());
  }
};
KZM1_TEST(ReceiverTest)
#include "receiver_test.moc"
