// The upload of the unit image, paced by calling the main window's poll turn
// the way its 50 ms tick does.

#include "link_fixture.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1test;

namespace {

// One tick of the main window as far as the upload is concerned: the poll
// countdown, and on a poll turn the upload step unless the page pauses it.
void tick(kzm1::Midi7d& d, bool pausingPage = false) {
  if (d.countPoll() && !pausingPage) d.chkmidi7d();
}

struct Sent {
  int tick;
  uint8_t id;
  uint8_t command;
  QByteArray payload;
};

// Runs ticks until the upload has ended (or a limit), recording each message.
QList<Sent> runUpload(ModuleRig& rig, int limit = 200) {
  QList<Sent> sent;
  kzm1::Midi7d& d = rig.link->midi7d;
  for (int t = 0; t < limit && d.sendflag != 0; ++t) {
    const qsizetype before = rig.traffic.sent.size();
    tick(d);
    for (qsizetype i = before; i < rig.traffic.sent.size(); ++i) {
      const auto r = SimulatedUnit::read(rig.traffic.sent[i]);
      sent << Sent{t, r.id, r.command, r.payload};
    }
  }
  return sent;
}

void fillImage(kzm1::Link& link) {
  kzm1::Midi7d& d = link.midi7d;
  for (size_t i = 0; i < d.maintrim.size(); ++i) d.maintrim[i] = uint8_t(i);
  for (size_t i = 0; i < d.alttrim.size(); ++i) d.alttrim[i] = uint8_t(0x40 + i % 64);
  for (size_t i = 0; i < d.minitrim.size(); ++i) d.minitrim[i] = uint8_t(0x60 + i);
  for (size_t i = 0; i < d.nvramconfig.size(); ++i) d.nvramconfig[i] = uint8_t(i + 1);
  for (size_t i = 0; i < d.dorvigain.size(); ++i) d.dorvigain[i] = uint8_t(0x20 + i);
  for (size_t i = 0; i < d.dorvimute.size(); ++i) d.dorvimute[i] = uint8_t(i % 2);
  for (size_t i = 0; i < d.configu.size(); ++i) d.configu[i] = uint8_t(0x50 + i);
  for (size_t i = 0; i < d.inputtrim.size(); ++i) d.inputtrim[i] = uint8_t(10 + i);
  for (size_t i = 0; i < link.midi7e.autosetup.size(); ++i)
    link.midi7e.autosetup[i] = uint8_t(0x80 + i * 3);
}

template <size_t N> QByteArray part(const std::array<uint8_t, N>& a, size_t first, size_t count) {
  return QByteArray(reinterpret_cast<const char*>(a.data()) + first, qsizetype(count));
}

} // namespace

class UploadTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void withTrims() {
    ModuleRig rig;
    fillImage(*rig.link);
    rig.window.cueroute_ = hex("010204081020");
    kzm1::Midi7d& d = rig.link->midi7d;
    kzm1::Midi7e& e = rig.link->midi7e;
    d.fsendtrims = true;
    d.sendflag = 1;
    const QList<Sent> sent = runUpload(rig);

    const QList<std::tuple<uint8_t, uint8_t, QByteArray>> expected{
        {0x7D, 0x20, part(d.maintrim, 0, 8) + part(d.alttrim, 0, 8) + part(d.minitrim, 0, 8)},
        {0x7D, 0x21, part(d.nvramconfig, 0, 24)},
        {0x7D, 0x24, part(d.nvramconfig, 24, 24)},
        {0x7E, 0x36, part(e.autosetup, 0, 16)},
        {0x7E, 0x37, part(e.autosetup, 16, 16)},
        {0x7D, 0x23, part(d.dorvigain, 0, 16)},
        {0x7D, 0x26, part(d.dorvigain, 16, 16)},
        {0x7D, 0x27, part(d.maintrim, 8, 8) + part(d.alttrim, 8, 8) + part(d.minitrim, 8, 4)},
        {0x7D, 0x36, part(d.dorvimute, 0, 5)},
        {0x7D, 0x32, hex("010204081020")},
        {0x7D, 0x39, part(d.configu, 0, 32)},
        {0x7D, 0x44, part(d.inputtrim, 0, 14)},
    };
    QCOMPARE(sent.size(), expected.size());
    for (int i = 0; i < sent.size(); ++i) {
      QCOMPARE(sent[i].id, std::get<0>(expected[i]));
      QCOMPARE(sent[i].command, std::get<1>(expected[i]));
      QCOMPARE(sent[i].payload.toHex(), std::get<2>(expected[i]).toHex());
      // The first step runs at the first poll turn, then one every second tick.
      QCOMPARE(sent[i].tick, 2 * i);
    }
    QCOMPARE(d.sendflag, 0);
    QCOMPARE(d.timer7d, 20);
    QVERIFY(d.cmdstring.isEmpty());
  }

  void withoutTrims() {
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    d.sendflag = 1;
    const QList<Sent> sent = runUpload(rig);
    QList<int> commands;
    for (const Sent& s : sent) commands << (s.id << 8 | s.command);
    QCOMPARE(commands,
             (QList<int>{0x7D21, 0x7D24, 0x7E36, 0x7E37, 0x7D23, 0x7D26, 0x7D36, 0x7D32, 0x7D39}));
    // Before any cue routing the Cues step sends an empty payload.
    QCOMPARE(rig.traffic.sent[7], hex("F07D7F32F7"));

    // Every step takes its turn and shows its number and label.
    QStringList expected{"show"};
    const char* labels[] = {"",
                            "Nonvol Ram Config1",
                            "Nonvol Ram Config2",
                            "Auto Setup",
                            "Auto Setup2",
                            "Gains",
                            "Gains2",
                            "",
                            "Mutes",
                            "Cues",
                            "Configu",
                            ""};
    for (int s = 1; s <= 12; ++s)
      expected << QString("text ") + labels[s - 1] << QString("state %1").arg(s);
    expected << "hide";
    QCOMPARE(rig.window.events, expected);
  }

  // An upload that ends in the middle of a read leaves it the progress window.
  void endKeepsTheWindowForARead_data() {
    QTest::addColumn<int>("kstate");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("idle") << 0 << true;
    QTest::newRow("armed") << 1 << true;
    QTest::newRow("reading") << 12 << false;
  }

  void endKeepsTheWindowForARead() {
    QFETCH(int, kstate);
    QFETCH(bool, hidden);
    ModuleRig rig;
    rig.window.shown = true;
    rig.window.kstate_ = kstate;
    rig.link->midi7d.sendflag = 13;
    rig.link->midi7d.chkmidi7d();
    QCOMPARE(rig.link->midi7d.sendflag, 0);
    QCOMPARE(rig.window.shown, !hidden);
  }

  void outOfRangeFlagEnds() {
    ModuleRig rig;
    rig.link->midi7d.sendflag = -3;
    rig.link->midi7d.cmdstring = "left over";
    rig.link->midi7d.Sendvalues();
    QCOMPARE(rig.link->midi7d.sendflag, 0);
    QVERIFY(rig.link->midi7d.cmdstring.isEmpty());
    QVERIFY(rig.traffic.sent.isEmpty());
  }

  // A pausing page (Meters, Ravon) holds the upload at its step.
  void pausesAndResumes() {
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    d.sendflag = 1;
    for (int t = 0; t < 10; ++t) tick(d); // steps 1 to 5
    QCOMPARE(d.sendflag, 6);
    for (int t = 0; t < 100; ++t) tick(d, true);
    QCOMPARE(d.sendflag, 6);
    const qsizetype before = rig.traffic.sent.size();
    runUpload(rig);
    QCOMPARE(rig.traffic.sent.size() - before, 5); // 0x23, 0x26, 0x36, 0x32, 0x39
  }

  void idlePollEvery21Ticks() {
    ModuleRig rig;
    kzm1::Midi7d& d = rig.link->midi7d;
    QList<int> polls;
    for (int t = 0; t < 50; ++t)
      if (d.countPoll()) polls << t;
    QCOMPARE(polls, (QList<int>{0, 21, 42}));
  }

  void inputTrimsAlone() {
    ModuleRig rig;
    fillImage(*rig.link);
    rig.link->midi7d.send_input_trims();
    const QByteArray m = rig.traffic.sent.value(0);
    QCOMPARE(m.size(), 19);
    QCOMPARE(m.left(4), hex("F07D7F44"));
    QCOMPARE(rig.link->midi7d.cmdstring, QByteArray("Input Trims"));
  }
};
KZM1_TEST(UploadTest)
#include "upload_test.moc"
