// The link end to end: the simulated unit behind the MIDI seam, the real port
// window with its remembered ports and input poll, the receiver and both
// command sets, the unit image, and the upload back to the unit.

#include "port_rig.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"
#include "support/unit_image.h"

#include <QTest>

using namespace kzm1test;

namespace {

struct UnitRig : PortRig {
  SimulatedUnit unit{midi};
  std::map<uint8_t, QByteArrayList> answers; // what the window's handlers were given
  kzm1::Registrations handlers;

  UnitRig() {
    remember(unit.portRow(), unit.portRow());
    open();
    // The window's handlers, as the shell and the editors register them:
    // each answer that a read waits for moves it on.
    for (uint8_t c : kzm1::Midi7d::windowAnswers())
      handlers << link->midi7d.handle(c, [this, c](const kzm1::SysexMessage& m) {
        answers[c] << m.bytes();
        if (c != 0x34 || m.byte(4) == 127) window.advanceKstate();
      });
  }

  // Sends one request and lets the port window's poll take the answer.
  void ask(uint8_t command, bool is7e = false) {
    if (is7e)
      link->midi7e.cmd7e(command);
    else
      link->midi7d.cmd7d(command);
    io().miditimer1()->Action();
  }
};

// The requests of a full read, in order, after the version and the key names.
const QList<uint8_t> kReadRequests{0x14, 0x10, 0x17, 0x11, 0x12, 0x19, 0x13, 0x16, 0x1B, 0x1C,
                                   0x28, 0x1D, 0x29, 0x1F, 0x35, 0x31, 0x37, 0x38, 0x2A, 0x2B,
                                   0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x4B, 0x4D};

} // namespace

class EndToEndTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void fullRead() {
    UnitRig rig;
    QVERIFY(rig.io().midiin1()->portopen() && rig.io().midiout1()->portopen());
    QCOMPARE(rig.window.midiok.last(), true);
    rig.window.kstate_ = 2;

    rig.ask(0x18);
    for (int n = 0; rig.window.kstate_ == 3 && n < 20; ++n) {
      rig.link->midi7d.midistring7d(QByteArray(1, char(n)), 0x34);
      rig.io().miditimer1()->Action();
    }
    rig.ask(0x35, true);
    for (uint8_t r : kReadRequests) rig.ask(r);

    const UnitSetup& s = rig.unit.setup;
    // Every answer the read waits for came, and each moved it on once.
    QCOMPARE(rig.window.kstate_, 2 + 2 + 1 + 28);
    QCOMPARE(rig.answers[0x08].value(0),
             SimulatedUnit::frame7d(0x08, QByteArray("\x05\x01\x00\x01", 4)));
    QCOMPARE(rig.answers[0x34].size(), s.keyFunctions.size() + 1);
    QCOMPARE(rig.answers[0x00].value(0), SimulatedUnit::frame7d(0x00, s.nameBlocks.at(0x00)));
    QCOMPARE(rig.answers[0x44].value(0), SimulatedUnit::frame7d(0x44, s.cues));
    QCOMPARE(rig.answers[0x4D].value(0), SimulatedUnit::frame7d(0x4D, s.inputTrims.left(13)));

    QCOMPARE(imageDiffers(*rig.link, s), QStringList());

    // The requests went out as the unit reads them.
    QCOMPARE(rig.unit.commands7d().mid(rig.unit.commands7d().size() - kReadRequests.size()),
             kReadRequests);
  }

  void faultyAnswers_data() {
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("kstateAdded");
    QTest::addColumn<QByteArray>("nvram"); // nvramconfig 0-31 afterwards

    const QByteArray full = UnitSetup::sample().nvram.left(32);
    const QByteArray cut = full.left(28) + QByteArray(4, char(0xEE));
    QTest::newRow("normal") << 0x1D << int(SimulatedUnit::Answer::Normal) << 1 << full;
    QTest::newRow("missing") << 0x1D << int(SimulatedUnit::Answer::Missing) << 0
                             << QByteArray(32, char(0xEE));
    QTest::newRow("short") << 0x1D << int(SimulatedUnit::Answer::Short) << 1 << cut;
    QTest::newRow("long") << 0x1D << int(SimulatedUnit::Answer::Long) << 1 << full;
    QTest::newRow("repeated") << 0x1D << int(SimulatedUnit::Answer::Repeated) << 2 << full;
  }

  void faultyAnswers() {
    QFETCH(int, request);
    QFETCH(int, how);
    QFETCH(int, kstateAdded);
    QFETCH(QByteArray, nvram);
    UnitRig rig;
    rig.link->midi7d.nvramconfig.fill(0xEE);
    rig.unit.setAnswer(uint8_t(request), SimulatedUnit::Answer(how), 4);
    rig.window.kstate_ = 29;
    rig.ask(uint8_t(request));
    QCOMPARE(rig.window.kstate_, 29 + kstateAdded);
    QCOMPARE(image(rig.link->midi7d.nvramconfig, 0, 32).toHex(), nvram.toHex());
    QCOMPARE(image(rig.link->midi7d.nvramconfig, 32, 1), QByteArray(1, char(0xEE)));
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  void revisionAndAddress() {
    UnitRig rig;
    rig.ask(0x11, true);
    rig.ask(0x33, true);
    QCOMPARE(rig.window.corerev, QByteArray("Core 01.02 Build 00.1F HW 00.01"));
    QCOMPARE(rig.window.mainrev, QByteArray("Main 02.03 Build 00.2A"));
    QCOMPARE(rig.window.ipaddr, QByteArray("192.168.1.50"));
    QCOMPARE(rig.window.ipmask, QByteArray("255.255.255.0"));
  }

  // The image goes back to the unit, one step every second tick, with the
  // port window shown: its logging empties the labels, the progress window
  // still shows each step's own.
  void uploadBackToTheUnit() {
    UnitRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    kzm1::Midi7e& e = rig.link->midi7e;
    for (size_t i = 0; i < d.nvramconfig.size(); ++i) d.nvramconfig[i] = uint8_t(0x30 + i);
    for (size_t i = 0; i < d.dorvigain.size(); ++i) d.dorvigain[i] = uint8_t(i);
    for (size_t i = 0; i < e.autosetup.size(); ++i) e.autosetup[i] = uint8_t(0xC0 + i);
    rig.window.cueroute_ = QByteArray("\x01\x02\x04\x08\x10\x20", 6);
    rig.io().setvisible(true);
    d.fsendtrims = true;
    d.sendflag = 1;

    int ticks = 0;
    for (; d.sendflag != 0 && ticks < 100; ++ticks)
      if (d.countPoll()) d.chkmidi7d();
    QCOMPARE(ticks, 25);

    const UnitSetup& s = rig.unit.setup;
    QCOMPARE(s.nvram.left(48), image(d.nvramconfig, 0, 48));
    QCOMPARE(s.gains, image(d.dorvigain, 0, 32));
    QCOMPARE(s.autosetup.toHex(), image(e.autosetup, 0, 32).toHex());
    QCOMPARE(s.cues, rig.window.cueroute_);
    QCOMPARE(s.trims1to8,
             image(d.maintrim, 0, 8) + image(d.alttrim, 0, 8) + image(d.minitrim, 0, 8));
    QCOMPARE(s.inputTrims, image(d.inputtrim, 0, 14));

    const QStringList texts = rig.window.events.filter("text ");
    QCOMPARE(texts.first(), "text Speaker trims");
    QCOMPARE(texts.last(), "text Input Trims");
    QCOMPARE(PortRig::rows(*rig.io().eListout()).size(), 12);
    QCOMPARE(rig.window.events.last(), "hide");
  }
};
KZM1_TEST(EndToEndTest)
#include "end_to_end_test.moc"
