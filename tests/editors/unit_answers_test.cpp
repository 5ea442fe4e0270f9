// The editors' answer handlers against the simulated unit behind the real
// port window: every answer the load sequence asks of the editors, built
// from the unit's documented layouts, lands where the pages show it.

#include "editors_fixture.h"
#include "form/text_field.h"
#include "link/midi_timer.h"
#include "link/midiio.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

QStringList names(const QByteArray& block) {
  QStringList list;
  for (const QByteArray& n : block.split('\0'))
    if (!n.isEmpty()) list << QString::fromLatin1(n);
  return list;
}

} // namespace

class UnitAnswersTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void answersLand() {
    EditorsRig rig(false);
    SimulatedUnit unit(rig.midi);
    config::putstring("Minport", unit.portRow().toUtf8());
    config::putstring("Moutport", unit.portRow().toUtf8());
    rig.link.setTraffic(nullptr); // sends go to the unit
    rig.open();
    MidiIo& io = rig.link.midiio();
    QVERIFY(rig.main->fmidiok);
    rig.main->Setvorta1(0); // five cue outputs
    rig.main->kstate = 0;
    const auto poll = [&] {
      for (int i = 0; i < 30; ++i) io.miditimer1()->Action();
    };
    const UnitSetup& s = unit.setup;

    // The key-function names, one by one, up to the end marker.
    rig.editors->getuserkeys();
    poll();
    QCOMPARE(rig.main->user8array.mid(0, s.keyFunctions.size()), s.keyFunctions);
    QCOMPARE(rig.main->kstate, 1);

    const QList<uint8_t> requests{0x14, 0x10, 0x17, 0x11, 0x12, 0x19, 0x13, 0x16, 0x1B, 0x37,
                                  0x2A, 0x2B, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x4B, 0x4D};
    for (uint8_t r : requests) {
      rig.link.midi7d.cmd7d(r);
      poll();
    }
    QCOMPARE(rig.main->kstate, 1 + requests.size());
    for (int k = 0; k < 10; ++k) {
      QCOMPARE(rig.get<qzpopup>("puser", k)->func1, uint8_t(s.userKeys[k]));
      QCOMPARE(rig.get<qzpopup>("puser", k)->func2, uint8_t(s.userKeys[10 + k]));
    }
    QCOMPARE(rig.get<qzpopup>("puser", 17)->func1, uint8_t(s.userKeys[27]));
    const std::pair<uint8_t, QByteArray Main::*> strings[] = {
        {0x00, &Main::speak1},     {0x07, &Main::speak2},    {0x2A, &Main::speak3},
        {0x2B, &Main::speak4},     {0x3A, &Main::altspeak1}, {0x3B, &Main::altspeak2},
        {0x3C, &Main::altspeak3},  {0x3D, &Main::altspeak4}, {0x3E, &Main::minispeak1},
        {0x3F, &Main::minispeak2}, {0x02, &Main::input1},    {0x10, &Main::input2}};
    for (auto [answer, property] : strings) QCOMPARE(rig.main->*property, s.nameBlocks.at(answer));
    QCOMPARE(rig.column("lb_names", 2), names(s.nameBlocks.at(0x01)));
    QCOMPARE(rig.column("lb_output", 1), names(s.nameBlocks.at(0x03)));
    QCOMPARE(rig.column("lb_cues", 1), names(s.nameBlocks.at(0x09)));
    QCOMPARE(rig.column("lb_qin", 1), names(s.nameBlocks.at(0x37)));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Light"));
    QCOMPARE(rig.column("lb_output", 2), QStringList({"5.1", "Stereo", "Atmos"}));
    for (int i = 0; i < 13; ++i)
      QCOMPARE(rig.link.midi7d.inputtrim[size_t(i)], uint8_t(s.inputTrims[i]));

    // The routing moves a running read on; the companion units' answers do not.
    rig.main->kstate = 40;
    for (uint8_t r : {0x31, 0x2C, 0x2D}) {
      rig.link.midi7d.cmd7d(r);
      poll();
    }
    QCOMPARE(rig.main->kstate, 41);
    QCOMPARE(rig.main->cueroute, s.cues);
    QCOMPARE(rig.main->elumex, uint8_t(s.lumex[0]));
    QCOMPARE(rig.main->flumex, uint8_t(s.lumex[1]));
    QCOMPARE(rig.main->speakformat, uint8_t(s.lumex[2]));
    QCOMPARE(rig.dialogs->messages, QStringList());
  }
};
KZM1_TEST(UnitAnswersTest)
#include "unit_answers_test.moc"
