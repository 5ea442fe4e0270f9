// The Cal page as the user works it, on the assembled window: selections and
// what they send, trims by the slider, renames (the speaker name area byte
// for byte), headroom, 0 dBFS and clear solo, the three modes behind the
// access code from the settings, the format-trim keys and the speaker counts.

#include "editors/lbtrim.h"
#include "editors/slider_cal.h"
#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/group_box.h"
#include "form/label.h"
#include "form/radio_button.h"
#include "form/tab_panel.h"
#include "form/text_field.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

// The window opened on the Cal page, sends cleared. `code`: the setting
// "calcode" (null: absent).
struct CalRig : EditorsRig {
  explicit CalRig(const QByteArray& code = {}) : EditorsRig(false) {
    if (!code.isNull()) config::putstring("calcode", code);
    open();
    main->TabPanel1()->setValue(Main::kCal);
    clearSends();
  }

  lbtrim& grid(const char* name) const { return *get<lbtrim>(name); }
  slider_cal& slider() const { return *get<slider_cal>("s_cal"); }
  qzkey& key(const char* name) const { return *get<qzkey>(name); }
  TextField& field(const char* name, int32_t index = kNoIndex) const {
    return *get<TextField>(name, index);
  }
  QString caption(const char* box) const { return get<GroupBox>(box)->caption(); }
  bool shown(const char* name) const { return get<QWidget>(name)->isVisible(); }
  QString mode() const {
    return key("kCal").lit ? "calibrate" : key("krename").lit ? "rename" : "view";
  }

  // A mouse click on a grid cell.
  void click(const char* name, int row, int column) {
    lbtrim& g = grid(name);
    const QRect cell = g.cellRect(row, column);
    QVERIFY(cell.isValid());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
  }
  void press(const char* name) { key(name).raiseEvent(QStringLiteral("action")); }
  void calibrate(const QString& code = QStringLiteral("6207")) {
    field("tpass").setText(code);
    press("kCal");
  }
  void rename(const QString& name) {
    field("tbcellname").setText(name);
    get<BevelButton>("kcalset")->click();
  }
  void pickSet(int set) { get<RadioButton>("rb_speak", set)->setValue(true); }
  // The set's count, entered with Return.
  void count(int set, const QString& text) {
    field("spkcount", set).setText(text);
    QTest::keyClick(&field("spkcount", set), Qt::Key_Return);
  }
  // Refills the page from the unit image and the name strings.
  void refill() {
    editors->cal.updcalspeak();
    clearSends();
  }
};

QByteArray inputTrims(const Link& link) {
  return frame7d(0x44, QByteArray(reinterpret_cast<const char*>(link.midi7d.inputtrim.data()),
                                  qsizetype(link.midi7d.inputtrim.size())));
}

} // namespace

class CalPageTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Calibrate mode solos the unit channel of the clicked speaker; the other
  // modes send no solo.
  void solo_data() {
    QTest::addColumn<bool>("calibrating");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("position 1") << true << 1 << 1 << QByteArrayList{hex("f07d7f4904f7")};
    QTest::newRow("its name cell") << true << 0 << 1 << QByteArrayList{hex("f07d7f4904f7")};
    QTest::newRow("position 9") << true << 3 << 1 << QByteArrayList{hex("f07d7f4909f7")};
    QTest::newRow("view mode") << false << 1 << 1 << QByteArrayList{};
  }
  void solo() {
    QFETCH(bool, calibrating);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QByteArrayList, sent);
    CalRig rig;
    rig.main->speak2 = nameBlock({"a", "b", "c", "d", "e", "f", "g", "h"});
    rig.count(0, "16");
    if (calibrating) rig.calibrate();
    rig.clearSends();
    rig.click("lb_out_cal", row, column);
    QCOMPARE(rig.traffic.sent, sent);
    QCOMPARE(rig.key("ksolodefeat").lit, calibrating);
    QCOMPARE(rig.grid("lb_out_cal").mrow, row / 2 * 2 + 1);
    QCOMPARE(rig.slider().s_type, 0);
  }

  // A selection moves the slider to the item's trim; where that moves it,
  // the trim goes out again as the cell shows it.
  void selectionResendsItsTrim() {
    CalRig rig;
    rig.link.midi7d.maintrim[2] = 11; // C, column 2: 1.5dB
    rig.refill();
    rig.click("lb_out_cal", 1, 0); // L: 0dB, where the slider stands
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    rig.click("lb_out_cal", 1, 2);
    QCOMPARE(rig.sends(), QStringList{"Set Output Trim: f0 7d 7f 43 00 02 0b f7"});
    QCOMPARE(rig.get<Label>("t_cal")->text(), QStringLiteral("1.5dB"));
  }

  // The slider trims the selected speaker of the shown set, by unit channel.
  void speakerTrim() {
    CalRig rig;
    rig.pickSet(1);
    rig.click("lb_out_cal", 1, 3); // channel 7
    rig.clearSends();
    rig.slider().setValue(11);
    QCOMPARE(rig.sends(), QStringList{"Set Output Trim: f0 7d 7f 43 01 07 0b f7"});
    QCOMPARE(int(rig.link.midi7d.alttrim[7]), 11);
    QCOMPARE(rig.grid("lb_out_cal").cell(1, 3), QStringLiteral("1.5dB"));
    rig.slider().setValue(0);
    rig.get<BevelButton>("s_min")->click(); // already at the end
    rig.slider().setValue(16);
    QCOMPARE(rig.traffic.sent.mid(1),
             QByteArrayList({hex("f07d7f43010700f7"), hex("f07d7f43010710f7")}));
    QCOMPARE(int(rig.link.midi7d.maintrim[7]), 8);
  }

  // Input select goes out in every mode; the slider trims the input and
  // sends all 14 input trims.
  void inputTrim() {
    CalRig rig;
    rig.click("lb_in_cal", 1, 5);
    QCOMPARE(rig.traffic.sent.last(), hex("f07d7f4c05f7"));
    rig.click("lb_in_cal", 0, 3);
    QCOMPARE(rig.traffic.sent.last(), hex("f07d7f4c03f7"));
    QCOMPARE(rig.grid("lb_out_cal").mcol, -1);
    rig.clearSends();
    rig.get<BevelButton>("s_max")->click();
    QCOMPARE(int(rig.link.midi7d.inputtrim[3]), 11);
    rig.slider().setValue(30);
    QCOMPARE(int(rig.link.midi7d.inputtrim[3]), 30);
    QCOMPARE(rig.traffic.sent.size(), 2);
    QCOMPARE(rig.traffic.sent.last(), inputTrims(rig.link));
    QCOMPARE(rig.traffic.labels.last(), QByteArray("Input Trims"));
    QCOMPARE(rig.grid("lb_in_cal").cell(1, 3), QStringLiteral("20dB"));
  }

  // With nothing selected the slider only says so.
  void sliderWithoutSelection() {
    CalRig rig;
    rig.slider().Settype(1);
    rig.slider().setValue(3);
    QCOMPARE(rig.caption("gbcal"), QStringLiteral("Select Input First"));
    rig.slider().Settype(0);
    rig.slider().setValue(4);
    QCOMPARE(rig.caption("gbcal"), QStringLiteral("Select Speaker First"));
    QCOMPARE(rig.get<Label>("t_cal")->text(), QStringLiteral("-2dB"));
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // A speaker rename sends the set's whole name area, each name as typed and
  // closed by a NUL, in 32-byte pieces, and keeps the pieces as the set's
  // name strings.
  void speakerRename() {
    CalRig rig;
    rig.press("krename");
    rig.click("lb_out_cal", 1, 0);
    QVERIFY(rig.shown("gbrename"));
    QCOMPARE(rig.caption("gbrename"), QStringLiteral("Rename: 'L' Output "));
    QCOMPARE(rig.field("tbcellname").text(), QStringLiteral("L"));
    rig.clearSends();
    rig.rename(QStringLiteral("Left wide 12"));
    const QByteArray area = nameBlock({"Left wide 12", "R", "C", "LFE", "Ls", "Rs", "Lb", "Rb"})
                                .leftJustified(128, '\0');
    QByteArrayList pieces;
    for (int k = 0; k < 4; ++k)
      pieces << frame7d(0x45, QByteArray(1, '\0') + char(32 * k) + area.mid(32 * k, 32));
    QCOMPARE(rig.traffic.sent, pieces);
    QCOMPARE(rig.traffic.labels.first(), QByteArray("Set Output Name"));
    QCOMPARE(rig.main->speak1 + rig.main->speak2 + rig.main->speak3 + rig.main->speak4, area);
    QCOMPARE(rig.grid("lb_out_cal").cell(0, 0), QStringLiteral("Left wide 12"));
    rig.refill(); // the stored names show again
    QCOMPARE(rig.grid("lb_out_cal").cell(0, 0), QStringLiteral("Left wide 12"));
    QCOMPARE(rig.grid("lb_out_cal").listCount(), 2);
  }

  // The Mini set sends three pieces and keeps two. Its "R" stands at a
  // position its count of 2 does not show: the rename sends the stored name,
  // never an empty one.
  void miniRename() {
    CalRig rig;
    const QByteArray speak2 = rig.main->speak2;
    rig.pickSet(2);
    rig.press("krename");
    rig.click("lb_out_cal", 0, 0);
    rig.clearSends();
    rig.rename(QStringLiteral("Left"));
    const QByteArray area = QByteArray("Left\0R\0", 7).leftJustified(96, '\0');
    QCOMPARE(rig.traffic.sent, QByteArrayList({frame7d(0x45, hex("0200") + area.mid(0, 32)),
                                               frame7d(0x45, hex("0220") + area.mid(32, 32)),
                                               frame7d(0x45, hex("0240") + area.mid(64, 32))}));
    QCOMPARE(rig.main->minispeak1 + rig.main->minispeak2, area.left(64));
    QCOMPARE(rig.main->speak2, speak2);
  }

  // A rename whose area would not fit what the set keeps is refused before
  // the cell changes; the length counts the bytes the unit is sent.
  void renameTooLong_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // The other seven start-up names take 21 bytes, Mini's "R" 2.
    QTest::newRow("Main, 128 bytes") << 0 << QString(107, 'x') << true;
    QTest::newRow("Main, 129 bytes") << 0 << QString(108, 'x') << false;
    QTest::newRow("Mini, 64 bytes") << 2 << QString(61, 'x') << true;
    QTest::newRow("Mini, 65 bytes") << 2 << QString(62, 'x') << false;
    QTest::newRow("Mini, control characters dropped") << 2 << QString(61, 'x') + "\t\t" << true;
  }
  void renameTooLong() {
    QFETCH(int, set);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    CalRig rig;
    rig.pickSet(set);
    rig.press("krename");
    rig.click("lb_out_cal", 1, 0);
    rig.clearSends();
    rig.rename(name);
    QCOMPARE(rig.dialogs->messages,
             taken ? QStringList() : QStringList{"Names too long for the KZM-1"});
    QCOMPARE(rig.grid("lb_out_cal").cell(0, 0), taken ? name : QStringLiteral("L"));
    QCOMPARE(rig.traffic.sent.size(), taken ? (set == 2 ? 3 : 4) : 0);
  }

  // Every name goes to the unit in 7-bit bytes.
  void renameSevenBit() {
    CalRig rig;
    rig.press("krename");
    rig.click("lb_out_cal", 1, 2);
    rig.clearSends();
    rig.rename(QString::fromUtf8("Caf\u00e9\tX\u20ac"));
    QVERIFY(rig.traffic.sent.first().contains(QByteArray("L\0R\0Caf?X?\0LFE\0", 15)));
    for (const QByteArray& m : rig.traffic.sent)
      for (int i = 1; i < m.size() - 1; ++i) QVERIFY(uint8_t(m[i]) < 0x80);
  }

  // An input rename writes lb_input first, so the unit receives the new
  // name; the strings the page is filled from take what was sent.
  void inputRename() {
    CalRig rig;
    rig.press("krename");
    rig.click("lb_in_cal", 0, 2);
    QCOMPARE(rig.caption("gbrename"), QStringLiteral("Rename: 'St-1' Input "));
    rig.clearSends();
    rig.rename(QStringLiteral("Desk"));
    QCOMPARE(
        rig.traffic.sent,
        QByteArrayList{frame7d(0x02, nameBlock({"Main", "Alt", "Desk", "St-2", "St-3", "St-4"}))});
    rig.click("lb_in_cal", 0, 1);
    rig.rename(QStringLiteral("Keyboards"));
    rig.refill();
    QCOMPARE(rig.list("lb_input").cell(1, 1), QStringLiteral("Keyboar"));
    QCOMPARE(rig.grid("lb_in_cal").cell(0, 2), QStringLiteral("Desk"));
    QCOMPARE(rig.grid("lb_in_cal").cell(0, 1), QStringLiteral("Keyboar"));
    QCOMPARE(rig.column("lb_input", 1).mid(0, 6),
             QStringList({"Main", "Keyboar", "Desk", "St-2", "St-3", "St-4"}));
  }

  // A set rename: its radio button shows the whole name, lb_output takes
  // it, and the set names go out cut to seven.
  void setRename() {
    CalRig rig;
    rig.press("krename");
    rig.pickSet(1);
    QVERIFY(rig.shown("gbrename"));
    QCOMPARE(rig.caption("gbrename"), QStringLiteral("Rename: Alt Speaker Set "));
    QCOMPARE(rig.field("tbcellname").text(), QStringLiteral("Alt"));
    QCOMPARE(rig.slider().s_type, 2);
    rig.pickSet(0);
    rig.clearSends();
    rig.rename(QStringLiteral("Studio Big"));
    QCOMPARE(rig.get<RadioButton>("rb_speak", 0)->caption(), QStringLiteral("Studio Big"));
    QCOMPARE(rig.list("lb_output").cell(0, 1), QStringLiteral("Studio Big"));
    QCOMPARE(rig.sends(),
             QStringList{"Speak Set names: " +
                         QString::fromLatin1(
                             frame7d(0x03, nameBlock({"Studio ", "Alt", "Mini"})).toHex(' '))});
  }

  void headroomLevelSolo() {
    CalRig rig;
    rig.get<RadioButton>("rbheadroom", 2)->setValue(true);
    rig.get<RadioButton>("rb0fs", 3)->setValue(true);
    rig.press("ksolodefeat"); // unlit already: sends all the same
    rig.key("ksolodefeat").setlit(true);
    rig.press("ksolodefeat");
    QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07d7f4002f7"), hex("f07d7f4103f7"),
                                               hex("f07d7f48f7"), hex("f07d7f48f7")}));
    QCOMPARE(rig.main->headroom, 2);
    QCOMPARE(rig.main->f0dbfs, 3);
    QCOMPARE(rig.key("ksolodefeat").lit, false);
    QCOMPARE(rig.key("ksolodefeat").caption, QStringLiteral("Clear Solo"));
  }

  // The modes: the calibrate key checks the field against the setting
  // "calcode" ("6207" when absent or empty), exactly.
  void modes_data() {
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box"); // the box shown: gbcal, gbrename or none
    QTest::addColumn<bool>("selected");
    const QByteArray none;
    QTest::newRow("view, right code") << none << "view"
                                      << "6207"
                                      << "kCal"
                                      << "calibrate" << false << "6207"
                                      << "gbcal" << true;
    QTest::newRow("view, blank before") << none << "view"
                                        << " 6207"
                                        << "kCal"
                                        << "view" << true << " 6207"
                                        << "none" << true;
    QTest::newRow("view, blank after") << none << "view"
                                       << "6207 "
                                       << "kCal"
                                       << "view" << true << "6207 "
                                       << "none" << true;
    QTest::newRow("empty setting") << QByteArray("") << "view"
                                   << "6207"
                                   << "kCal"
                                   << "calibrate" << false << "6207"
                                   << "gbcal" << true;
    QTest::newRow("changed code, old typed") << QByteArray("93x1") << "view"
                                             << "6207"
                                             << "kCal"
                                             << "view" << true << "6207"
                                             << "none" << true;
    QTest::newRow("changed code") << QByteArray("93x1") << "view"
                                  << "93x1"
                                  << "kCal"
                                  << "calibrate" << false << "93x1"
                                  << "gbcal" << true;
    QTest::newRow("view, rename") << none << "view"
                                  << "6207"
                                  << "krename"
                                  << "rename" << false << ""
                                  << "gbrename" << true;
    QTest::newRow("calibrate, code still there") << none << "calibrate"
                                                 << "6207"
                                                 << "kCal"
                                                 << "view" << false << ""
                                                 << "none" << false;
    // The wrong code ends calibrate mode whole: box hidden, field emptied.
    QTest::newRow("calibrate, code changed") << none << "calibrate"
                                             << "0000"
                                             << "kCal"
                                             << "view" << true << ""
                                             << "none" << true;
    QTest::newRow("calibrate, rename") << none << "calibrate"
                                       << "6207"
                                       << "krename"
                                       << "rename" << false << ""
                                       << "gbrename" << true;
    QTest::newRow("rename, rename") << none << "rename"
                                    << ""
                                    << "krename"
                                    << "view" << false << ""
                                    << "none" << true;
    QTest::newRow("rename, right code") << none << "rename"
                                        << "6207"
                                        << "kCal"
                                        << "calibrate" << false << "6207"
                                        << "gbcal" << true;
    QTest::newRow("rename, wrong code") << none << "rename"
                                        << "0000"
                                        << "kCal"
                                        << "rename" << true << "0000"
                                        << "gbrename" << true;
  }
  void modes() {
    QFETCH(QByteArray, setting);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QString, pressed);
    QFETCH(QString, to);
    QFETCH(bool, refused);
    QFETCH(QString, field);
    QFETCH(QString, box);
    QFETCH(bool, selected);
    CalRig rig(setting);
    rig.click("lb_out_cal", 1, 6);
    if (from == "calibrate") rig.calibrate(setting.isEmpty() ? "6207" : QString(setting));
    if (from == "rename") rig.press("krename");
    QCOMPARE(rig.mode(), from);
    rig.field("tpass").setText(typed);
    rig.press(pressed.toLatin1().constData());
    QCOMPARE(rig.mode(), to);
    QCOMPARE(rig.dialogs->messages,
             refused ? QStringList{"Enter Pass Word from KZM-1 Reference Manual"} : QStringList());
    QCOMPARE(rig.field("tpass").text(), field);
    QCOMPARE(rig.shown("gbcal"), box == "gbcal");
    QCOMPARE(rig.shown("gbrename"), box == "gbrename");
    QCOMPARE(rig.grid("lb_out_cal").mcol >= 0, selected);
    if (box == "gbcal") QCOMPARE(rig.caption("gbcal"), QStringLiteral("Calibrate: 'R' Output "));
  }

  // The format-trim keys act in calibrate mode only; each takes the
  // selection from the grids and the other keys.
  void formatKeys() {
    CalRig rig;
    rig.press("trim_mono");
    QCOMPARE(rig.key("trim_mono").lit, false);
    rig.calibrate();
    rig.click("lb_out_cal", 1, 1);
    rig.link.midi7d.inputtrim[12] = 13;
    rig.refill();
    QCOMPARE(rig.key("trim_lcrs").caption, QStringLiteral("-6.5dB"));
    rig.click("lb_in_cal", 1, 1);
    rig.clearSends();
    rig.press("trim_lcrs");
    QCOMPARE(rig.grid("lb_in_cal").mcol, -1);
    QVERIFY(rig.key("trim_lcrs").lit);
    QCOMPARE(rig.caption("gbcal"), QStringLiteral("Calibrate: LCRS Trim"));
    QCOMPARE(rig.get<BevelButton>("s_min")->text(), QStringLiteral("0db"));
    QCOMPARE(rig.get<BevelButton>("s_max")->text(), QStringLiteral("-12dB"));
    QCOMPARE(rig.slider().value(), 13);
    QCOMPARE(int(rig.link.midi7d.inputtrim[12]), 13); // selecting changes no trim
    QVERIFY(rig.shown("gbcal"));
    rig.get<BevelButton>("s_max")->click();
    QCOMPARE(int(rig.link.midi7d.inputtrim[12]), 14);
    QCOMPARE(rig.key("trim_lcrs").caption, QStringLiteral("-7dB"));
    QCOMPARE(rig.traffic.sent.last(), inputTrims(rig.link));

    rig.press("trim_mono");
    QCOMPARE(rig.key("trim_lcrs").lit, false);
    QCOMPARE(rig.caption("gbcal"), QStringLiteral("Calibrate: Mono trim"));
    rig.click("lb_in_cal", 1, 0);
    QCOMPARE(rig.key("trim_mono").lit, false);

    // Rename mode with a format trim lit: the rename box keeps its caption
    // and "Set" does nothing.
    rig.press("trim_51");
    const QString renameCaption = rig.caption("gbrename");
    rig.press("krename");
    QVERIFY(rig.shown("gbrename"));
    QCOMPARE(rig.caption("gbrename"), renameCaption);
    rig.clearSends();
    rig.rename(QStringLiteral("x"));
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // A speaker set picked in rename mode counts as selected: calibrate mode
  // then shows the slider box, whose slider changes only its label.
  void setKindInCalibrateMode() {
    CalRig rig;
    rig.press("krename");
    rig.pickSet(2);
    rig.calibrate();
    QVERIFY(rig.shown("gbcal"));
    rig.clearSends();
    rig.slider().setValue(3);
    QCOMPARE(rig.get<Label>("t_cal")->text(), QStringLiteral("0dB"));
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // A blank trim cell moves nothing, so no 0 dB goes out over the real trim;
  // solo and the selection stay.
  void blankTrimCell() {
    CalRig rig;
    rig.main->speak1 = QByteArray("L\0\0C\0", 5); // channel 1 (column 6) has no name
    rig.link.midi7d.maintrim[1] = 3;
    rig.link.midi7d.maintrim[0] = 11;
    rig.calibrate();
    rig.refill();
    rig.click("lb_out_cal", 1, 0);
    rig.clearSends();
    rig.click("lb_out_cal", 1, 6);
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f4901f7")});
    QCOMPARE(rig.slider().value(), 11);
    QCOMPARE(int(rig.link.midi7d.maintrim[1]), 3);
    QCOMPARE(rig.caption("gbcal"), QStringLiteral("Calibrate: '' Output "));
    QVERIFY(rig.shown("gbcal"));
  }

  // Mini speakers past its 13 trims keep empty trim cells: a slider move is
  // neither sent nor kept.
  void miniPastItsTrims() {
    CalRig rig;
    QByteArrayList sixteen;
    for (int n = 1; n <= 16; ++n) sixteen << "m" + QByteArray::number(n);
    rig.main->minispeak1 = nameBlock(sixteen.mid(0, 8));
    rig.main->minispeak2 = nameBlock(sixteen.mid(8));
    rig.pickSet(2);
    rig.count(2, "16");
    const auto before = rig.link.midi7d.minitrim;
    QCOMPARE(rig.grid("lb_out_cal").cell(3, 6), QString());
    rig.click("lb_out_cal", 3, 6); // speaker 15, channel 14
    rig.clearSends();
    rig.get<BevelButton>("s_max")->click();
    rig.editors->cal.lb_out_cal_updkzm1gain(14, 1.0f);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QCOMPARE(rig.grid("lb_out_cal").cell(3, 6), QString());
    QCOMPARE(rig.link.midi7d.minitrim, before);
    rig.click("lb_out_cal", 3, 4); // speaker 13, the last with a trim
    QCOMPARE(rig.grid("lb_out_cal").cell(3, 4), QStringLiteral("-4dB"));
    rig.clearSends();
    rig.get<BevelButton>("s_max")->click();
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f43020c01f7")});
  }

  // The fill copies names into lb_names, lb_input and lb_lumex, skipping
  // rows a list lacks.
  void copiedNames() {
    CalRig rig;
    QByteArrayList sixteen;
    for (int n = 1; n <= 16; ++n) sixteen << "n" + QByteArray::number(n);
    rig.main->speak1 = nameBlock(sixteen.mid(0, 8));
    rig.main->speak2 = nameBlock(sixteen.mid(8));
    ListBox& lumex = *rig.get<ListBox>("lb_lumex");
    lumex.deleteAllRows();
    for (int r = 0; r < 8; ++r) lumex.addRow(QStringList{"", "kept"});
    rig.count(0, "12");
    QStringList lumexNames;
    for (int r = 0; r < lumex.listCount(); ++r) lumexNames << lumex.cell(r, 1);
    QCOMPARE(lumexNames, QStringList({"n9", "n10", "n11", "n12", "kept", "kept", "kept", "kept"}));
    QCOMPARE(rig.column("lb_names", 1).mid(0, 8),
             QStringList({"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"}));
    lumex.deleteAllRows();
    for (int r = 7; r >= 4; --r) rig.list("lb_input").removeRow(r);
    rig.count(0, "20");
    QCOMPARE(rig.dialogs->messages, QStringList());
    QCOMPARE(rig.grid("lb_out_cal").listCount(), 4);
    QCOMPARE(rig.column("lb_input", 1), QStringList({"Main", "Alt", "St-1", "St-2"}));
  }

  // A count is stored and takes effect on Return (not the keypad's Enter)
  // and on every loss of focus; a stored count fills the field at open.
  void speakerCounts() {
    CalRig rig;
    TextField& count = rig.field("spkcount", 1);
    count.setText(QStringLiteral("12"));
    QTest::keyClick(&count, Qt::Key_Enter);
    QCOMPARE(config::getstring("speakcount1"), QByteArray());
    QTest::keyClick(&count, Qt::Key_Return);
    QCOMPARE(config::getstring("speakcount1"), QByteArray("12"));
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f4200f7")}); // the shown set
    QCOMPARE(rig.main->speakermax, 8);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&count, &out);
    QCOMPARE(rig.traffic.sent.size(), 2);
    rig.pickSet(1);
    QCOMPARE(rig.main->speakermax, 12);
  }
  void countsAtOpen() {
    EditorsRig rig(false);
    config::putstring("speakcount2", "5");
    rig.open();
    QCOMPARE(rig.get<TextField>("spkcount", 2)->text(), QStringLiteral("5"));
    QCOMPARE(rig.get<TextField>("spkcount", 0)->text(), QStringLiteral("8"));
  }

  void refresh() {
    CalRig rig;
    rig.main->kstate = 30;
    rig.get<BevelButton>("BevelButton13")->click();
    QCOMPARE(rig.main->kstate, 2);
  }
};
KZM1_TEST(CalPageTest)
#include "cal_page_test.moc"
