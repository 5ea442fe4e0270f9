// The Ravon and Lumex pages as the user works them: the Ravon options byte
// at every change of a box and never while an answer or a set-up file fills
// them, the GPIO
// output keys, the test groups; the Lumex page's handlers, the send two
// ticks without a poll after the last change and the read-back three such
// ticks later answered by the simulated unit, Setlumex by configuration and
// link, and the trim chooser with its three ways out.

#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "form/push_button.h"
#include "form/tab_panel.h"
#include "foundation/popup_menu.h"
#include "foundation/qzkey.h"
#include "support/pointer_stub.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

// The window on the simulated unit, the read skipped: ticks and input polls
// by hand, the unit's requests one line per message.
struct UnitRig {
  EditorsRig rig{false};
  SimulatedUnit unit{rig.midi};

  UnitRig() {
    config::putstring("Minport", unit.portRow().toUtf8());
    config::putstring("Moutport", unit.portRow().toUtf8());
    rig.link.setTraffic(nullptr); // sends go to the unit
    rig.open();
    rig.main->kstatedone = true; // an armed read ends at once
  }
  void tick() {
    rig.main->Timer1_Action();
    rig.link.midiio().miditimer1()->Action();
  }
  // The messages the unit took from `first` on, as hex.
  QStringList sentFrom(qsizetype first) const {
    QStringList lines;
    for (const QByteArray& m : unit.received.mid(first)) lines << QString::fromLatin1(m.toHex());
    return lines;
  }
};

// A press of a cell as the user's mouse makes it.
void clickCell(ListBox& list, int row, int column) {
  const QRect cell = list.cellRect(row, column);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

QStringList column(const ListBox& list, int c) {
  QStringList cells;
  for (int r = 0; r < list.listCount(); ++r) cells << list.cell(r, c);
  return cells;
}

QList<bool> mutes(const ListBox& list) {
  QList<bool> boxes;
  for (int r = 0; r < list.listCount(); ++r) boxes << list.cellCheck(r, 3);
  return boxes;
}

const char* const kOptionBoxes[] = {"cbnocenter", "cbNoLFE", "cbnorear", "cb2x71"};

} // namespace

class RavonLumexTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each box alone sends its bit (in the bit order, not the screen order);
  // all four send 0F, unticking the last one 00. No send label is set.
  void ravonOptionsByte_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("No Center") << "cbnocenter" << hex("f07d7f2e01f7");
    QTest::newRow("No LFE") << "cbNoLFE" << hex("f07d7f2e02f7");
    QTest::newRow("No Rear Speakers") << "cbnorear" << hex("f07d7f2e04f7");
    QTest::newRow("Two 7.1 Inputs") << "cb2x71" << hex("f07d7f2e08f7");
  }
  void ravonOptionsByte() {
    QFETCH(QString, box);
    QFETCH(QByteArray, sent);
    EditorsRig rig;
    rig.link.midi7d.cmdstring = "before";
    CheckBox* b = rig.get<CheckBox>(box.toLatin1().constData());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    QVERIFY(b->value());
    QCOMPARE(rig.traffic.sent, QByteArrayList{sent});
    QCOMPARE(rig.traffic.labels, QByteArrayList{"before"});

    rig.clearSends();
    for (const char* other : kOptionBoxes) rig.get<CheckBox>(other)->setValue(true);
    QCOMPARE(rig.traffic.sent.constLast(), hex("f07d7f2e0ff7"));
    for (const char* other : kOptionBoxes) rig.get<CheckBox>(other)->setValue(false);
    QCOMPARE(rig.traffic.sent.constLast(), hex("f07d7f2e00f7"));
    QCOMPARE(rig.traffic.sent.size(), 7); // three more on, four off
  }

  // An answer (bits 0-3) or a set-up file (a word per box) sets the boxes
  // and nothing goes back to the unit; afterwards the boxes send again.
  void ravonFilling_data() {
    QTest::addColumn<bool>("file");
    QTest::addColumn<QByteArray>("input");  // the answer's payload or the file
    QTest::addColumn<QList<bool>>("boxes"); // cbnocenter, cbNoLFE, cbnorear, cb2x71
    QTest::newRow("answer 0A") << false << hex("0a") << QList<bool>{false, true, false, true};
    QTest::newRow("answer F0: high bits ignored")
        << false << hex("f0") << QList<bool>{false, false, false, false};
    QTest::newRow("answer 0F and more bytes")
        << false << hex("0f0103") << QList<bool>{true, true, true, true};
    QTest::newRow("empty answer: unchanged")
        << false << QByteArray() << QList<bool>{true, false, true, false};
    QTest::newRow("file") << true << QByteArray("[ravon]\nnolfe 2x71\n")
                          << QList<bool>{false, true, false, true};
    QTest::newRow("file, all four") << true
                                    << QByteArray("[Lumex]\ntrue\n[ravon]\n"
                                                  "2x71 norear nolfe nocenter\n")
                                    << QList<bool>{true, true, true, true};
  }
  void ravonFilling() {
    QFETCH(bool, file);
    QFETCH(QByteArray, input);
    QFETCH(QList<bool>, boxes);
    EditorsRig rig;
    rig.get<CheckBox>("cbnocenter")->setValue(true);
    rig.get<CheckBox>("cbnorear")->setValue(true);
    rig.clearSends();
    if (file) {
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("ravon.qzt"));
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(input);
      f.close();
      QVERIFY(rig.editors->setupFile.Fileload1(path));
    } else {
      rig.answer(0x2C, input);
    }
    QList<bool> got;
    for (const char* box : kOptionBoxes) got << rig.get<CheckBox>(box)->value();
    QCOMPARE(got, boxes);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QCOMPARE(rig.main->lumexupdate, false);
    QCOMPARE(rig.dialogs->messages, QStringList());
    // The boxes send again once filled.
    rig.get<CheckBox>("cbNoLFE")->setValue(!boxes[1]);
    QCOMPARE(rig.traffic.sent.size(), 1);
  }

  // "Read Ravon" asks for the options; entering the page too, showing the
  // test groups exactly while "Show Test" is ticked.
  void ravonReadAndTestGroups() {
    for (const bool test : {false, true}) {
      EditorsRig rig;
      rig.get<CheckBox>("cbtest")->setValue(test);
      rig.main->TabPanel1()->setValue(Main::kRavon);
      rig.get<BevelButton>("kreadravon")->click();
      QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07d7f2cf7"), hex("f07d7f2cf7")}));
      QCOMPARE(rig.get<GroupBox>("gbgptest")->isVisible(), test);
      QCOMPARE(rig.get<GroupBox>("gblisten")->isVisible(), test);
      QCOMPARE(config::getbool("testmode"), test);
    }
  }

  // The output keys: captions 1-7 and the input lamps 1-8; a press toggles
  // the key and sends the lights of all seven as one mask, also those the
  // unit lit.
  void gpioKeys() {
    EditorsRig rig;
    QStringList outputs, inputs;
    for (int i = 0; i < 7; ++i) outputs << rig.get<qzkey>("led", i)->caption;
    for (int i = 0; i < 8; ++i) inputs << rig.get<qzkey>("led2", i)->caption;
    QCOMPARE(outputs, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(inputs, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));

    const auto press = [&](int k) { QTest::mouseClick(rig.get<qzkey>("led", k), Qt::LeftButton); };
    press(0);
    QVERIFY(rig.get<qzkey>("led", 0)->lit);
    press(0);
    press(6);
    rig.answer(0x45, hex("0100")); // the unit lights output 1, darkens 7
    press(1);
    QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07e7f0a010100f7"), hex("f07e7f0a010000f7"),
                                               hex("f07e7f0a014000f7"), hex("f07e7f0a010300f7")}));
    // An input lamp has no action.
    QTest::mouseClick(rig.get<qzkey>("led2", 0), Qt::LeftButton);
    QCOMPARE(rig.traffic.sent.size(), 4);
  }

  // The list as it opens, the mode keys' and the rear switch's captions.
  void lumexPageOpens() {
    EditorsRig rig;
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    QCOMPARE(list.columnCount(), 4);
    QStringList headings;
    for (int c = 0; c < 4; ++c) headings << list.heading(c);
    QCOMPARE(headings, QStringList({"Lumexl", "Name", "Trim", "Mute"}));
    QCOMPARE(column(list, 0), QStringList({"Lumex 1", "Lumex 2", "Lumex 3 ", "Lumex 4", "Lumex 5",
                                           "Lumex 6", "Lumex 7", "Lumex 8"}));
    QCOMPARE(column(list, 1), QStringList({"Main-9", "Main 10", "Main 11", "Main 12", "Main-13",
                                           "Main-14", "Main-15", "Main-16"}));
    QCOMPARE(column(list, 2), QStringList(8, QStringLiteral("0dB")));
    QCOMPARE(mutes(list), QList<bool>(8, false));
    QCOMPARE(list.columnType(1), ListBox::ColumnType::Editable);
    QCOMPARE(list.columnType(2), ListBox::ColumnType::Plain);
    QCOMPARE(list.columnType(3), ListBox::ColumnType::CheckBox);
    QStringList captions;
    for (int k : {2, 5, 6, 9}) captions << rig.get<qzkey>("klumexfmt", k)->caption;
    QCOMPARE(captions, QStringList({"Stereo", "5.1", "7.1", "Atmos"}));
    QCOMPARE(rig.get<qzkey>("klumexsw")->caption, QStringLiteral("RearSW"));
    QCOMPARE(rig.get<PopupMenu>("pulumex")->listIndex(), 0);
    QCOMPARE(rig.main->lumexdcmd, 0); // opening arms nothing
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // "Connected" rebuilds the speaker list at every change of the box, also
  // when the unit type clears it.
  void connectedBox() {
    EditorsRig rig;
    rig.get<CheckBox>("lumex")->setValue(true);
    QCOMPARE(rig.list("lb_names").listCount(), 16);
    rig.main->Setvorta1(1);
    QCOMPARE(rig.get<CheckBox>("lumex")->value(), false);
    QCOMPARE(rig.list("lb_names").listCount(), 8);
  }

  // The user ticks output 3's Mute box: the set-up leaves on the second tick
  // without a poll, the request on the third such tick after that; a poll
  // turn in between holds both counters. The unit takes the set-up and its
  // answer to the request fills the page without an echo.
  void lumexDebounce_data() {
    QTest::addColumn<int>("timer7d"); // the poll countdown at the change
    QTest::addColumn<QStringList>("sent");
    const QString setup = "f07d7f2f0002060b0f00f7";
    const QString request = "f07d7f2df7";
    QTest::newRow("no poll") << 20 << QStringList{"2 " + setup, "5 " + request};
    QTest::newRow("poll on tick 1") << 0 << QStringList{"3 " + setup, "6 " + request};
    QTest::newRow("poll on tick 2") << 1 << QStringList{"3 " + setup, "6 " + request};
    QTest::newRow("poll on tick 4") << 3 << QStringList{"2 " + setup, "6 " + request};
  }
  void lumexDebounce() {
    QFETCH(int, timer7d);
    QFETCH(QStringList, sent);
    UnitRig u;
    EditorsRig& rig = u.rig;
    rig.main->TabPanel1()->setValue(Main::kLumex);
    rig.main->flumex = 2;
    rig.main->speakformat = 6;
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    rig.link.midi7d.timer7d = timer7d;
    const qsizetype before = u.unit.received.size();

    clickCell(list, 2, 3);
    QVERIFY(list.cellCheck(2, 3));
    QCOMPARE(rig.main->lumexdcmd, 2);
    QStringList got;
    for (int t = 1; t <= 8; ++t) {
      const qsizetype at = u.unit.received.size();
      u.tick();
      for (const QString& m : u.sentFrom(at)) got << QStringLiteral("%1 %2").arg(t).arg(m);
    }
    QCOMPARE(got, sent);
    QCOMPARE(u.unit.setup.lumex, hex("0002060b0f"));
    // The answer is on the page: the Mute boxes as the unit has them, the
    // names of configuration 2, "7.1" lit, nothing sent back.
    QCOMPARE(mutes(list), QList<bool>({false, false, true, false, false, false, false, false}));
    QCOMPARE(column(list, 1).mid(0, 4), QStringList({"L Top F", "R Top F", "L Top B", "R Top B"}));
    QVERIFY(rig.get<qzkey>("klumexfmt", 6)->lit);
    QCOMPARE(rig.get<PopupMenu>("pulumex")->listIndex(), 2);
    QCOMPARE(rig.main->lumexdcmd, 0);
    QCOMPARE(rig.main->frqlumex, 0);
    QCOMPARE(u.unit.received.size(), before + 2);
  }

  // Changes within a tick of each other: one set-up, carrying the last state.
  void lumexBurst() {
    UnitRig u;
    EditorsRig& rig = u.rig;
    rig.main->TabPanel1()->setValue(Main::kLumex);
    rig.link.midi7d.timer7d = 20;
    const qsizetype before = u.unit.received.size();
    QTest::mouseClick(rig.get<qzkey>("klumexfmt", 9), Qt::LeftButton);
    u.tick();
    QTest::mouseClick(rig.get<qzkey>("krearsw"), Qt::LeftButton);
    u.tick();
    Q_EMIT rig.get<PopupMenu>("pulumex")->activated(3); // the user picks "5.1/7.1/9.1.2"
    for (int t = 0; t < 6; ++t) u.tick();
    QCOMPARE(u.sentFrom(before), QStringList({"f07d7f2f0103090f0f00f7", "f07d7f2df7"}));
  }

  // Setlumex for each configuration, with the link normal and extended; the
  // pop-up's selection by code arms nothing.
  void setlumex_data() {
    QTest::addColumn<int>("config");
    QTest::addColumn<int>("link");
    QTest::addColumn<QStringList>("names");
    const QStringList typed{"a", "b", "c", "d", "e", "f", "g", "h"};
    const QStringList eight{"Lumex-1", "Lumex-2", "Lumex-3", "Lumex-4",
                            "Lumex-5", "Lumex-6", "Lumex-7", "Lumex-8"};
    QTest::newRow("Off") << 0 << 0 << typed;
    QTest::newRow("Off, extension") << 0 << 1 << typed;
    QTest::newRow("8 Channel") << 1 << 0 << eight;
    QTest::newRow("8 Channel, extension") << 1 << 1 << eight;
    QTest::newRow("7.1.4") << 2 << 0 << QStringList{"L Top F", "R Top F", "L Top B", "R Top B",
                                                    "Ls",      "Rs",      "L Back",  "R Back"};
    QTest::newRow("7.1.4, extension")
        << 2 << 1 << QStringList{"L Top F", "R Top F", "L Top B", "R Top B",
                                 "LBassX",  "RBassX",  "L Back",  "R Back"};
    QTest::newRow("9.1.2") << 3 << 0 << QStringList{"Ls Front", "Rs Front", "L Top",  "R Top",
                                                    "Ls",       "Rs",       "L Back", "R Back"};
    QTest::newRow("9.1.2, extension")
        << 3 << 1 << QStringList{"Ls Front", "Rs Front", "L Top",  "R Top",
                                 "LBassX",   "RBassX",   "L Back", "R Back"};
  }
  void setlumex() {
    QFETCH(int, config);
    QFETCH(int, link);
    QFETCH(QStringList, names);
    EditorsRig rig;
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    for (int r = 0; r < 8; ++r) list.setCell(r, 1, QString(QChar(u'a' + r)));
    rig.get<PopupMenu>("pulumex")->setListIndex(config == 0 ? 1 : 0);
    rig.main->lumexdcmd = 0;
    // Output 5 muted, output 6 not.
    rig.answer(0x2D, QByteArray(1, char(link)) + char(config) + hex("050f0e"));
    QCOMPARE(column(list, 1), names);
    QCOMPARE(rig.get<PopupMenu>("pulumex")->listIndex(), config);
    const qzkey* rearsw = rig.get<qzkey>("klumexsw");
    QCOMPARE(!rearsw->isHidden(), link == 1);
    QCOMPARE(rearsw->lit, false); // output 5 is muted
    QCOMPARE(rig.get<qzkey>("krearsw")->caption,
             link == 1 ? QStringLiteral("Surround Bass Extension") : QStringLiteral("Normal"));
    QList<bool> lit;
    for (int k : {2, 5, 6, 9}) lit << rig.get<qzkey>("klumexfmt", k)->lit;
    QCOMPARE(lit, QList<bool>({false, true, false, false}));
    QCOMPARE(rig.main->lumexdcmd, 0);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // The rear switch lit while output 5 plays; a press mutes 5 and 6 at once
  // and leaves its own light to the next Setlumex, which a mode key brings
  // at once, with the link changed by krearsw in between.
  void lumexKeys() {
    EditorsRig rig;
    rig.answer(0x2D, hex("0103090f0f"));
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    qzkey* rearsw = rig.get<qzkey>("klumexsw");
    QVERIFY(rearsw->lit);
    QTest::mouseClick(rearsw, Qt::LeftButton);
    QCOMPARE(mutes(list), QList<bool>({false, false, false, false, true, true, false, false}));
    QVERIFY(rearsw->lit);
    QCOMPARE(rig.main->lumexdcmd, 2);

    rig.main->lumexdcmd = 0;
    QTest::mouseClick(rig.get<qzkey>("krearsw"), Qt::LeftButton);
    QCOMPARE(rig.main->elumex, 0);
    QCOMPARE(rig.get<qzkey>("krearsw")->caption, QStringLiteral("Surround Bass Extension"));
    QVERIFY(!rearsw->isHidden());
    QCOMPARE(rig.main->lumexdcmd, 2);

    QTest::mouseClick(rig.get<qzkey>("klumexfmt", 2), Qt::LeftButton);
    QCOMPARE(rig.main->speakformat, 2);
    QVERIFY(rig.get<qzkey>("klumexfmt", 2)->lit);
    QVERIFY(!rig.get<qzkey>("klumexfmt", 9)->lit);
    QCOMPARE(rig.get<qzkey>("krearsw")->caption, QStringLiteral("Normal"));
    QVERIFY(!!rearsw->isHidden());
    QCOMPARE(column(list, 1)[4], QStringLiteral("Ls"));

    // "Read Lumex" asks, and the pop-up counts only the user's pick.
    rig.main->lumexdcmd = 0;
    rig.get<PopupMenu>("pulumex")->setListIndex(1);
    QCOMPARE(rig.main->lumexdcmd, 0);
    QCOMPARE(rig.main->flumex, 3);
    Q_EMIT rig.get<PopupMenu>("pulumex")->activated(1);
    Q_EMIT rig.get<PopupMenu>("pulumex")->activated(0);
    QCOMPARE(rig.main->flumex, 0);
    QCOMPARE(rig.main->lumexdcmd, 2);
    rig.get<BevelButton>("BevelButton10")->click();
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07d7f2df7")});
  }

  // The chooser opens at the pointer from a Trim cell, modal to the
  // application but returning at once, with the cell's trim selected.
  void chooserOpens() {
    ScopedPointer pointer({300, 200});
    EditorsRig rig;
    rig.main->TabPanel1()->setValue(Main::kLumex);
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    list.setCell(3, 2, QStringLiteral("-0.5dB"));
    list.setCell(6, 2, QStringLiteral("4dB"));
    clickCell(list, 3, 2);
    wpopup* chooser = rig.editors->lumex.existingChooser();
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->windowModality(), Qt::ApplicationModal);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Trim O/P"));
    QCOMPARE(chooser->frameGeometry().topLeft(), QPoint(300, 200));
    QCOMPARE(chooser->size(), QSize(157, 84));
    QCOMPARE(rig.main->lumex_row, 3);
    QStringList entries;
    for (int i = 0; i < chooser->dbmenu()->listCount(); ++i) entries << chooser->dbmenu()->list(i);
    QCOMPARE(entries,
             QStringList({"-4dB", "-3.5dB", "-3dB", "-2.5dB", "-2dB", "-1.5dB", "-1dB", "-0.5dB",
                          "0dB", "0.5dB", "1dB", "1.5dB", "2dB", "2.5dB", "3dB", "3.5dB", "4dB"}));
    QCOMPARE(chooser->dbmenu()->listIndex(), 7);
    QCOMPARE(rig.dialogs->dialogsRun, 0);

    // One instance: the next click shows it again for the new row.
    chooser->hide();
    pointer.at = {20, 700};
    clickCell(list, 6, 2);
    QCOMPARE(rig.editors->lumex.existingChooser(), chooser);
    QCOMPARE(chooser->dbmenu()->listIndex(), 16);
    QCOMPARE(chooser->frameGeometry().topLeft(), QPoint(20, 700));
    QCOMPARE(rig.main->lumex_row, 6);
    chooser->hide();
    clickCell(list, 0, 2);
    QCOMPARE(chooser->dbmenu()->listIndex(), 8);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QCOMPARE(rig.main->lumexdcmd, 0);
  }

  // "Assign" writes the chosen entry into the remembered row's Trim cell and
  // hides; "Cancel" hides; the close box ends the instance. Return and
  // Escape do nothing. Nothing reaches the unit.
  void chooserWaysOut() {
    ScopedPointer pointer({300, 200});
    EditorsRig rig;
    rig.main->TabPanel1()->setValue(Main::kLumex);
    ListBox& list = *rig.get<ListBox>("lb_lumex");
    clickCell(list, 4, 2);
    wpopup* chooser = rig.editors->lumex.existingChooser();
    Q_EMIT chooser->dbmenu()->activated(13); // 2.5dB
    for (QWidget* w : {static_cast<QWidget*>(chooser), static_cast<QWidget*>(chooser->kok()),
                       static_cast<QWidget*>(chooser->kcancel())})
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(w, key);
    QVERIFY(chooser->isVisible());
    QCOMPARE(column(list, 2), QStringList(8, QStringLiteral("0dB")));
    chooser->kok()->click();
    QVERIFY(chooser->isHidden());
    QCOMPARE(column(list, 2),
             QStringList({"0dB", "0dB", "0dB", "0dB", "2.5dB", "0dB", "0dB", "0dB"}));

    // Assign untouched writes the cell's own text back.
    clickCell(list, 4, 2);
    QCOMPARE(rig.editors->lumex.existingChooser(), chooser);
    chooser->kok()->click();
    QCOMPARE(list.cell(4, 2), QStringLiteral("2.5dB"));

    clickCell(list, 1, 2);
    Q_EMIT chooser->dbmenu()->activated(0);
    chooser->kcancel()->click();
    QVERIFY(chooser->isHidden());
    QCOMPARE(list.cell(1, 2), QStringLiteral("0dB"));

    QPointer<wpopup> closed = chooser;
    clickCell(list, 1, 2);
    Q_EMIT chooser->dbmenu()->activated(16);
    QVERIFY(chooser->close());
    QCOMPARE(rig.editors->lumex.existingChooser(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QCOMPARE(list.cell(1, 2), QStringLiteral("0dB"));
    clickCell(list, 1, 2);
    wpopup* fresh = rig.editors->lumex.existingChooser();
    QVERIFY(fresh);
    QCOMPARE(fresh->dbmenu()->listCount(), 17);
    QCOMPARE(fresh->dbmenu()->listIndex(), 8);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QCOMPARE(rig.main->lumexdcmd, 0);
  }
};
KZM1_TEST(RavonLumexTest)
#include "ravon_lumex_test.moc"
