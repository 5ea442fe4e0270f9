// The 0x7D command set: framing and routing of sends, the dispatch of every
// answer, and the unit image the array answers fill.

#include "link/sysex.h"
#include "link_fixture.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1test;

namespace {

// The array of the unit image by its name.
std::span<uint8_t> imageArray(kzm1::Midi7d& d, const QByteArray& name) {
  // Any name not matched above yields inputtrim, so each name in the fill loop and in the expected
  // rows must be spelt exactly as here.
  if (name == "maintrim") return d.maintrim;
  if (name == "alttrim") return d.alttrim;
  if (name == "minitrim") return d.minitrim;
  if (name == "nvramconfig") return d.nvramconfig;
  if (name == "dorvigain") return d.dorvigain;
  if (name == "dorvimute") return d.dorvimute;
  if (name == "configu") return d.configu;
  return d.inputtrim;
}

// Gives count consecutive byte values starting at first, e.g. series(3, 0x40) is 40 41 42; values
// past FF wrap through the char conversion.
QByteArray series(int count, int first = 0) {
  QByteArray a;
  for (int i = 0; i < count; ++i) a.append(char(first + i));
  return a;
}

// Every image array is filled with this value before a parse, so an entry that still reads EE
// afterwards was not written, and an EE in an expected run asserts exactly that.
constexpr char kUntouched = char(0xEE);

} // namespace

class Midi7dTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each message is framed as F0 7D 7F, the command, the payload, F7; cmd7d sends the command with
  // no payload, e.g. 0x30 gives F0 7D 7F 30 F7.
  void framing() {
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    d.midistring7d(hex("4142"), 0x20);
    d.cmd7d(0x30);
    QCOMPARE(rig.traffic.sent, (QByteArrayList{hex("F07D7F204142F7"), hex("F07D7F30F7")}));

    // With the network link chosen, payload messages go by UDP, requests stay on MIDI.
    rig.traffic.sent.clear();
    rig.link->enet_var.midicom = false;
    d.midistring7d(hex("4142"), 0x20);
    d.cmd7d(0x30);
    // The datagram is the whole framed message behind an "@midi" prefix, and none of it also
    // appears in the MIDI traffic.
    QCOMPARE(rig.window.udp, QByteArrayList{"@midi" + hex("F07D7F204142F7")});
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("F07D7F30F7")});
  }

  void nameBlockText() {
    // The text is everything between the command byte and the F7, zero bytes included; a block
    // with nothing there gives an empty array.
    QCOMPARE(kzm1::mb7d2string(kzm1::bytesOf(hex("F07D7F004C005200F7"))), hex("4C005200"));
    QCOMPARE(kzm1::mb7d2string(kzm1::bytesOf(hex("F07D7F00F7"))), QByteArray());
  }

  // Each row gives a command byte, the name parsemidi7d returns for it, whether the handler
  // registered for it runs, and whether the progress window records "step 0".
  void dispatch_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("window");   // goes to the registered handler
    QTest::addColumn<bool>("stepZero"); // the progress window's item number is reset

    const auto row = [](int c, const char* name, bool window, bool step) {
      QTest::addRow("%02X", c) << c << QByteArray(name) << window << step;
    };
    // The eight speaker-block rows are the only ones that both reach a handler and reset the
    // progress step.
    row(0x00, "Main speak 1-8", true, true);
    row(0x07, "Main speak 9-16", true, true);
    row(0x2A, "Main speak 17-24", true, true);
    row(0x2B, "Main speak 25-32", true, true);
    row(0x3A, "Alt speak 1-8", true, true);
    row(0x3D, "Alt speak 25-32", true, true);
    row(0x3E, "Mini speak 1-8", true, true);
    row(0x3F, "Mini speak 9-16", true, true);
    row(0x01, "meters", true, false);
    row(0x02, "inputs 1-8", true, false);
    row(0x10, "inputs 9-16", true, false);
    row(0x03, "Outputs", true, false);
    row(0x04, "User Kets", true, false);
    row(0x06, "gpo 3", true, false);
    row(0x08, "version", true, false);
    row(0x09, "cue names", true, false);
    row(0x2C, "ravon su", true, false);
    row(0x2D, "lumex su", true, false);
    row(0x34, "User Key Name", true, false);
    row(0x37, "Qin name", true, false);
    row(0x40, "Meters", true, false);
    row(0x41, "Peak", true, false);
    row(0x42, "7D Status", true, false);
    row(0x43, "7D setup", true, false);
    row(0x44, "Cues", true, false);
    row(0x45, "GPIOs", true, false);
    row(0x4B, "default Format", true, false);
    row(0x4D, "Midi 7d", true, false);
    // These commands fill the unit image inside Midi7d, so they take no handler and the recording
    // handler is never called for them.
    row(0x0A, "trim 1-8", false, false);
    row(0x0B, "nv ram 1", false, false);
    row(0x0F, "nv ram 2", false, false);
    row(0x0D, "gains1", false, false);
    row(0x0E, "trim 9-16", false, false);
    row(0x35, "KZM-1 Mutes", false, false);
    row(0x38, "Configu", false, false);
    // Unknown commands name themselves with their code in hex, e.g. 0x7C gives "Unrecognised midi
    // data - 7C".
    row(0x05, "Unrecognised midi data - 5", false, false);
    row(0x7C, "Unrecognised midi data - 7C", false, false);
  }

  void dispatch() {
    QFETCH(int, command);
    QFETCH(QByteArray, name);
    QFETCH(bool, window);
    QFETCH(bool, stepZero);
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    QList<QByteArray> handled;
    kzm1::Registrations handlers;
    // Every code from windowAnswers gets a recording handler; the Registrations object holds them
    // all until the end of the test, so each is still registered during the parse.
    for (uint8_t c : kzm1::Midi7d::windowAnswers())
      handlers << d.handle(c, [&](const kzm1::SysexMessage& m) { handled << m.bytes(); });

    // The same framed bytes are both parsed and expected in handled, so the comparison covers
    // length as well as content.
    const QByteArray message = SimulatedUnit::frame7d(uint8_t(command), hex("0102"));
    QCOMPARE(d.parsemidi7d(kzm1::SysexMessage(message)), name);
    // Handlers get the message at its real length.
    QCOMPARE(handled, window ? QList<QByteArray>{message} : QList<QByteArray>{});
    // The fake window records a progress reset as the event "step 0"; only the speaker-block rows
    // expect one.
    QCOMPARE(rig.window.events, stepZero ? QStringList{"step 0"} : QStringList{});
  }

  // Only window answers take a handler, one at a time, for as long as its
  // handle lives; anything else is refused loudly.
  void onlyWindowAnswersTakeHandlers() {
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    int calls = 0;
    const auto count = [&](const kzm1::SysexMessage&) { ++calls; };
    const QByteArray version = SimulatedUnit::frame7d(0x08, hex("0501"));
    {
      // This handle lives until the closing brace below; while it does, a second registration for
      // 0x08 throws.
      const kzm1::Registration handler = d.handle(0x08, count);
      QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)d.handle(0x08, count));
      QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)d.handle(0x0A, count)); // filled here
      QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)d.handle(0x05, count)); // unknown
      // The one parse while the handle lives calls count once.
      d.parsemidi7d(kzm1::SysexMessage(version));
    }
    d.parsemidi7d(kzm1::SysexMessage(version)); // the handle went: nobody is called
    QCOMPARE(calls, 1);
    // Registering 0x08 again succeeds, so destroying the earlier handle freed its slot.
    const kzm1::Registration again = d.handle(0x08, count);
  }

  // kstateBefore and kstateAfter are the fake window's load-sequence state around the parse; every
  // row advances it by one except 0x35 while idle, where 0 stays 0.
  void fills_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("kstateBefore");
    QTest::addColumn<int>("kstateAfter");
    // "array@first=hex" for each run of entries checked; EE marks an entry left alone.
    QTest::addColumn<QStringList>("expected");

    // Twenty-four bytes go in three runs of eight: bytes 0-7 to maintrim[0..7], 8-15 to
    // alttrim[0..7], 16-23 to minitrim[0..7]; entry 8 of each stays EE.
    QTest::newRow("0A trims 1-8") << 0x0A << series(24) << 25 << 26
                                  << QStringList{"maintrim@0=0001020304050607EE",
                                                 "alttrim@0=08090A0B0C0D0E0FEE",
                                                 "minitrim@0=1011121314151617EE"};
    // 0E fills the second eight of each array: maintrim[8..15] gets 00..07 with entries 7 and 16
    // still EE, alttrim[8..15] gets 08..0F, and minitrim[8..11] gets only 10..13, with entry 12
    // still EE.
    QTest::newRow("0E with 20 bytes")
        << 0x0E << series(20) << 27 << 28
        << QStringList{"maintrim@7=EE0001020304050607EE", "alttrim@8=08090A0B0C0D0E0FEE",
                       "minitrim@8=10111213EE"};
    // Of the three 0E sizes, only the 20-byte row writes minitrim[8..11]; at 16 bytes and at 21
    // bytes those entries stay EE.
    QTest::newRow("0E with 16 bytes leaves mini 9-12")
        << 0x0E << series(16) << 27 << 28
        << QStringList{"maintrim@8=0001020304050607", "minitrim@8=EEEEEEEEEE"};
    QTest::newRow("0E with 21 bytes leaves mini 9-12")
        << 0x0E << series(21) << 27 << 28 << QStringList{"minitrim@8=EEEEEEEEEE"};
    QTest::newRow("0B nvram 1-32") << 0x0B << series(32, 1) << 29 << 30
                                   << QStringList{"nvramconfig@0=" + series(32, 1).toHex() + "EE"};
    // 0F writes from nvramconfig[32]; entry 31 is checked to be EE, which marks the boundary with
    // 0B.
    QTest::newRow("0F nvram 33-64") << 0x0F << series(32, 1) << 31 << 32
                                    << QStringList{"nvramconfig@31=EE" + series(32, 1).toHex()};
    QTest::newRow("0D gains") << 0x0D << series(32, 0x40) << 35 << 36
                              << QStringList{"dorvigain@0=" + series(32, 0x40).toHex()};
    // A four-byte 0B writes entries 0-3 only, and entries 4 and 5 keep EE.
    QTest::newRow("0B short: only what it holds")
        << 0x0B << hex("01020304") << 29 << 30 << QStringList{"nvramconfig@0=01020304EEEE"};
    // An empty 0A writes no entry but still moves the state from 25 to 26.
    QTest::newRow("0A empty still advances")
        << 0x0A << QByteArray() << 25 << 26 << QStringList{"maintrim@0=EE", "minitrim@0=EE"};
    // While idle (state 0), the mutes are stored and the state stays 0; the next row shows that
    // during a read it moves from 37 to 38.
    QTest::newRow("35 mutes while idle")
        << 0x35 << hex("0100010100") << 0 << 0 << QStringList{"dorvimute@0=0100010100"};
    QTest::newRow("35 mutes in a read")
        << 0x35 << hex("0100010100") << 37 << 38 << QStringList{"dorvimute@0=0100010100"};
    // The five entries checked hold the first five of the nine bytes.
    QTest::newRow("35 longer than the array")
        << 0x35 << series(9, 1) << 37 << 38 << QStringList{"dorvimute@0=0102030405"};
    QTest::newRow("35 short") << 0x35 << hex("07") << 37 << 38
                              << QStringList{"dorvimute@0=07EEEEEEEE"};
    QTest::newRow("38 configu") << 0x38 << series(32, 0x20) << 43 << 44
                                << QStringList{"configu@0=" + series(32, 0x20).toHex()};
    // Of forty bytes, only the first thirty-two appear in configu.
    QTest::newRow("38 longer than the array")
        << 0x38 << series(40, 1) << 43 << 44 << QStringList{"configu@0=" + series(32, 1).toHex()};
    QTest::newRow("38 short") << 0x38 << hex("0102") << 43 << 44
                              << QStringList{"configu@0=0102EEEE"};
  }

  void fills() {
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    QFETCH(int, kstateBefore);
    QFETCH(int, kstateAfter);
    QFETCH(QStringList, expected);
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    // Every image array, including inputtrim, is filled with EE first, so each expected EE proves
    // an entry was not touched.
    for (auto* name : {"maintrim", "alttrim", "minitrim", "nvramconfig", "dorvigain", "dorvimute",
                       "configu", "inputtrim"})
      std::ranges::fill(imageArray(d, name), uint8_t(kUntouched));
    rig.window.kstate_ = kstateBefore;

    d.parsemidi7d(kzm1::SysexMessage(SimulatedUnit::frame7d(uint8_t(command), payload)));

    QCOMPARE(rig.window.kstate_, kstateAfter);
    for (const QString& e : expected) {
      // An expected string splits on @ and = into array, first entry and bytes, e.g.
      // "alttrim@8=08090A0B0C0D0E0FEE" checks nine entries of alttrim from index 8.
      const QStringList parts = e.split(QRegularExpression("[@=]"));
      const std::span<uint8_t> a = imageArray(d, parts[0].toLatin1());
      const QByteArray want = QByteArray::fromHex(parts[2].toLatin1());
      const int first = parts[1].toInt();
      // The length is clipped to the entries left after first, so the read stays inside the span;
      // an expected run longer than that then fails the comparison.
      const QByteArray got(reinterpret_cast<const char*>(a.data()) + first,
                           std::min<qsizetype>(want.size(), qsizetype(a.size()) - first));
      QCOMPARE(got.toHex(), want.toHex());
    }
  }
};
KZM1_TEST(Midi7dTest)
#include "midi7d_test.moc"
