// The Cues, Auto, Ravon and Lumex services the shell and the load sequence
// call: the cue-output list, the routing answer, the option and set-up
// answers with bad lengths, the Lumex set-up send, the test option, and the
// page methods running on the pages as designed.

#include "editors_fixture.h"
#include "form/check_box.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

class CompanionEditorsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void cueOutputList_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows");
    const QStringList four{"SLS", "Cue 1", "Cue 2", "H/P"};
    QTest::newRow("Dorvi") << 0 << QStringList{"SLS", "Cue 1", "Cue 2", "Cue 3", "H/P"};
    QTest::newRow("Vorta") << 1 << four;
    QTest::newRow("Ravon") << 3 << four;
    QTest::newRow("unknown") << -1 << four;
  }
  void cueOutputList() {
    QFETCH(int, type);
    QFETCH(QStringList, rows);
    EditorsRig rig;
    rig.list("lb_cues").setCell(0, 1, QStringLiteral("Typed"));
    rig.main->vortaflag = type;
    rig.editors->initlbcues();
    QCOMPARE(rig.column("lb_cues", 0), rows);
    QCOMPARE(rig.column("lb_cues", 1), rows);
    QCOMPARE(rig.list("lb_cues").heading(0), QStringLiteral("Output"));
    QCOMPARE(rig.list("lb_cues").heading(1), QStringLiteral("Name (7 Char)"));
  }

  // The routing answer counts only at exactly six bytes, and moves the read
  // on only past its start.
  void routing_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("kstate");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("after");
    QTest::newRow("six, idle") << hex("010204081020") << 0 << true << 0;
    QTest::newRow("six, reading") << hex("010204081020") << 40 << true << 41;
    QTest::newRow("six, at 2") << hex("3f0000000040") << 2 << true << 2;
    QTest::newRow("five") << hex("0102040810") << 40 << false << 40;
    QTest::newRow("seven") << hex("01020408102000") << 40 << false << 40;
    QTest::newRow("none") << QByteArray() << 40 << false << 40;
  }
  void routing() {
    QFETCH(QByteArray, payload);
    QFETCH(int, kstate);
    QFETCH(bool, taken);
    QFETCH(int, after);
    EditorsRig rig;
    rig.main->cueroute = "before";
    rig.main->kstate = kstate;
    rig.answer(0x44, payload);
    QCOMPARE(rig.main->cueroute, taken ? payload : QByteArray("before"));
    QCOMPARE(rig.main->kstate, after);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // The Ravon options answer fills the boxes with their sends muted, and
  // never moves the read on.
  void ravonOptions() {
    EditorsRig rig;
    rig.main->kstate = 5;
    rig.answer(0x2C, hex("0a"));
    rig.answer(0x2C, QByteArray());
    QCOMPARE(rig.main->lumexupdate, false);
    QCOMPARE(rig.main->kstate, 5);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // The Lumex set-up answer: taken whole or not at all. A short answer, or
  // a link, configuration or format that could not go back out in a 0x2F
  // payload (or a configuration the pop-up lacks), changes nothing.
  void lumexAnswer_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("fields"); // elumex, flumex, speakformat
    QTest::addColumn<QByteArray>("masks");  // the outputs not muted, as sent
    QTest::newRow("whole") << hex("010309050a") << hex("010309") << hex("050a");
    QTest::newRow("long") << hex("00020605050505") << hex("000206") << hex("0505");
    QTest::newRow("odd link and format") << hex("7f00070f0f") << hex("7f0007") << hex("0f0f");
    // Refused answers would mute every output if they were taken.
    QTest::newRow("four bytes") << hex("01030900") << hex("777777") << hex("0f0f");
    QTest::newRow("short") << hex("01") << hex("777777") << hex("0f0f");
    QTest::newRow("empty") << QByteArray() << hex("777777") << hex("0f0f");
    QTest::newRow("link 0x80") << hex("8003090000") << hex("777777") << hex("0f0f");
    QTest::newRow("format 0xf0") << hex("0003f00000") << hex("777777") << hex("0f0f");
    QTest::newRow("configuration 4") << hex("0004090000") << hex("777777") << hex("0f0f");
    QTest::newRow("configuration 0x83") << hex("0083090000") << hex("777777") << hex("0f0f");
  }
  void lumexAnswer() {
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, masks);
    EditorsRig rig;
    rig.main->elumex = rig.main->flumex = rig.main->speakformat = 0x77;
    rig.main->kstate = 5;
    rig.answer(0x2D, payload);
    const char got[3] = {char(rig.main->elumex), char(rig.main->flumex),
                         char(rig.main->speakformat)};
    QCOMPARE(QByteArray(got, 3), fields);
    QCOMPARE(rig.editors->lumex.setup().mid(3, 2), masks);
    QCOMPARE(rig.main->lumexupdate, false);
    QCOMPARE(rig.main->kstate, 5);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // The set-up goes out whole; while controls are being filled, not at all.
  // Without the Lumex list no output counts as muted.
  void lumexSend() {
    EditorsRig rig;
    rig.main->elumex = 0;
    rig.main->flumex = 2;
    rig.main->speakformat = 6;
    rig.main->lumexupdate = true;
    rig.editors->Cmd2lumex();
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    rig.main->lumexupdate = false;
    rig.editors->Cmd2lumex();
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f2f0002060f0f00f7")});
  }

  // The hidden test option follows the settings both ways.
  void testOption() {
    EditorsRig rig(false);
    config::putbool("testmode", true);
    rig.main->open();
    CheckBox* box = rig.get<CheckBox>("cbtest");
    QCOMPARE(box->value(), true);
    box->setValue(false);
    QCOMPARE(config::getstring("testmode"), QByteArray("false"));
  }

  // The trims choice of the Preset page.
  void sendTrims() {
    EditorsRig rig;
    rig.link.midi7d.fsendtrims = true;
    CheckBox* box = rig.get<CheckBox>("cbsendtrims");
    box->setValue(true);
    box->setValue(false);
    QCOMPARE(rig.link.midi7d.fsendtrims, false);
    box->setValue(true);
    QCOMPARE(rig.link.midi7d.fsendtrims, true);
  }

  // What the shell calls of the pages Cues to Cal runs to its end on the
  // pages as designed: no error, and only the sends it owes.
  void pageMethods() {
    EditorsRig rig;
    rig.link.midi7e.autosetup.fill(0xFF);
    rig.editors->init_automute();
    rig.editors->cues.Setcuenames();
    rig.editors->cal.updcalspeak();
    rig.editors->updcalpage();
    rig.editors->lumex.Setlumex();
    QCOMPARE(rig.dialogs->messages, QStringList());
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f4200f7")});
  }
};
KZM1_TEST(CompanionEditorsTest)
#include "companion_editors_test.moc"
