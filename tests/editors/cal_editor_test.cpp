// The Cal page's data as the shell and the load sequence use it: the
// input-trim answer (short and long), the speaker set and its count, the
// names the fill copies into the Names page, and the trim texts.

#include "editors/lbtrim.h"
#include "editors/trim_text.h"
#include "editors_fixture.h"
#include "form/text_field.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

class CalEditorTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Only the trims the answer holds enter the image; entry 13 never does.
  void inputTrims_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("taken");
    QTest::newRow("whole") << 13 << 13;
    QTest::newRow("long") << 16 << 13;
    QTest::newRow("short") << 5 << 5;
    QTest::newRow("empty") << 0 << 0;
  }
  void inputTrims() {
    QFETCH(int, size);
    QFETCH(int, taken);
    EditorsRig rig;
    rig.link.midi7d.inputtrim.fill(99);
    rig.main->kstate = 64;
    QByteArray payload;
    for (int i = 0; i < size; ++i) payload += char(i + 1);
    rig.answer(0x4D, payload);
    for (int i = 0; i < 14; ++i)
      QCOMPARE(int(rig.link.midi7d.inputtrim[size_t(i)]), i < taken ? i + 1 : 99);
    QCOMPARE(rig.main->kstate, 65);
  }

  // Entering the Cal page clears the speaker selection, tells the unit the
  // set and takes its count from the set's count field (its design text "8",
  // "8", "2" until typed over).
  void speakerSet_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("typed"); // "": the design text
    QTest::addColumn<int>("count");
    QTest::newRow("Main") << 0 << QString() << 8;
    QTest::newRow("Mini") << 2 << QString() << 2;
    QTest::newRow("Alt, typed") << 1 << "12" << 12;
    QTest::newRow("fraction") << 0 << " 16.7 speakers" << 16;
    QTest::newRow("no number") << 0 << "many" << 0;
  }
  void speakerSet() {
    QFETCH(int, set);
    QFETCH(QString, typed);
    QFETCH(int, count);
    EditorsRig rig;
    if (!typed.isEmpty()) rig.get<TextField>("spkcount", set)->setText(typed);
    auto* grid = rig.get<lbtrim>("lb_out_cal");
    grid->mrow = 3;
    grid->mcol = 2;
    rig.main->speakerset = set;
    rig.editors->cal.updcalspeak();
    QCOMPARE(rig.traffic.sent, QByteArrayList{frame7d(0x42, QByteArray(1, char(set)))});
    QCOMPARE(rig.main->speakermax, count);
    QCOMPARE(grid->mrow, -1); // a new set starts with no speaker selected
    QCOMPARE(grid->mcol, -1);
  }

  // The fill writes the shown set's first eight names into the speaker list
  // by unit channel and the first six input names into the input list.
  void namesCopied() {
    EditorsRig rig;
    rig.editors->updcalpage();
    QCOMPARE(rig.column("lb_names", 1),
             QStringList({"L", "R", "C", "LFE", "Ls", "Rs", "Lb", "Rb"}));
    QCOMPARE(rig.column("lb_input", 1),
             QStringList({"Main", "Alt", "St-1", "St-2", "St-3", "St-4", "", ""}));
    rig.main->speakerset = 2;
    rig.editors->updcalpage();
    QCOMPARE(rig.column("lb_names", 1), QStringList({"L", "R", "", "", "", "", "", ""}));
    rig.main->speakerset = 7; // no set: the lists keep what they hold
    rig.list("lb_names").setCell(0, 1, QStringLiteral("kept"));
    rig.editors->updcalpage();
    QCOMPARE(rig.list("lb_names").cell(0, 1), QStringLiteral("kept"));
  }

  void trimText_data() {
    QTest::addColumn<double>("dB");
    QTest::addColumn<QString>("text");
    QTest::newRow("-0.5") << -0.5 << "-0.5dB";
    QTest::newRow("0") << 0.0 << "0dB";
    QTest::newRow("-0") << -0.0 << "0dB";
    QTest::newRow("1.5") << 1.5 << "1.5dB";
    QTest::newRow("20") << 20.0 << "20dB";
    QTest::newRow("-12") << -12.0 << "-12dB";
  }
  void trimText() {
    QFETCH(double, dB);
    QFETCH(QString, text);
    QCOMPARE(dBText(dB), text);
  }

  void leadingNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "8" << 8.0;
    QTest::newRow("blanks, fraction") << "  2.5dB" << 2.5;
    QTest::newRow("negative") << "-1.5dB" << -1.5;
    QTest::newRow("none") << "dB" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
  }
  void leadingNumbers() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingNumber(text), value);
  }
};
KZM1_TEST(CalEditorTest)
#include "cal_editor_test.moc"
