// The main window's shell: its Open, the page switch and the send button,
// the window sizing and the size buttons, the tick's poll and Lumex turns,
// the port window's keys, the link status, the version answer and the set-up
// for a unit type.

#include "form/check_box.h"
#include "form/form_fixture.h"
#include "form/form_timer.h"
#include "foundation/menu_router.h"
#include "foundation/modal_guard.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "shell/tftscreen.h"
#include "shell_rig.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace kzm1test;
using kzm1::Main;

namespace {

QSize contentAfter(ShellRig& rig, std::initializer_list<int32_t> pages) {
  for (int32_t p : pages) rig.page(p);
  return rig.main->contentSize();
}

QByteArray bytes(std::initializer_list<int> list) {
  QByteArray a;
  for (int b : list) a.append(char(b));
  return a;
}

// Hands a received 0x7D message to the link's dispatch, as the receiver does.
void receive(ShellRig& rig, const QByteArray& message) {
  rig.link->midi7d.parsemidi7d(kzm1::SysexMessage(message));
}

} // namespace

class ShellTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void opening() {
    ShellRig rig;
    kzm1::config::putint("main_left", 120);
    kzm1::config::putint("main_top", 12);
    rig.open();
    Main& w = *rig.main;
    QCOMPARE(w.pos(), QPoint(120, 30)); // never above the top 30 pixels
    QCOMPARE(w.s_cues, bytes({1, 2, 4, 8, 16, 32}));
    QCOMPARE(w.metersize, 10);
    QCOMPARE(w.defaultheight, 683);
    QCOMPARE(w.speak1, QByteArray("L\0R\0C\0LFE\0Ls\0Rs\0Lb\0Rb", 21));
    QCOMPARE(w.altspeak1, w.speak1);
    QCOMPARE(w.minispeak1, QByteArray("L\0R\0", 4));
    QCOMPARE(w.input1, QByteArray("Main\0Alt\0St-1\0St-2\0St-3\0St-4\0St-5\0St-6", 38));
    QCOMPARE(w.speaktranslate, QList<int32_t>({0, 6, 2, 7, 1, 4, 5, 3}));
    QCOMPARE(w.revspeaktranslate, QList<int32_t>({0, 4, 2, 7, 5, 6, 1, 3}));
    QCOMPARE(w.formats.size(), 10);
    QCOMPARE(w.formats[3], QByteArray("St. Down"));
    const kzm1::Midi7d& d = rig.link->midi7d;
    QCOMPARE(d.inputtrim[7], 10);
    QCOMPARE(d.inputtrim[8], 0);
    QCOMPARE(d.minitrim[7], 8);
    QCOMPARE(d.minitrim[8], 0);
    QCOMPARE(d.maintrim[63], 8);
    QCOMPARE(d.alttrim[64], 0);
    // The port window was shown and hidden without turning its logging on.
    QVERIFY(rig.link->existingMidiio()->isHidden());
    QVERIFY(!rig.link->existingMidiio()->fvisible());
    // The editors' start-up, in order, after the set-up for the stored type (none: -1).
    QStringList expected;
    expected << "initlbcues";
    for (int i = 0; i < 18; ++i) expected << QStringLiteral("Setvorta %1 -1").arg(i);
    expected << "initlbcues"
             << "Setbank"
             << "Clearuser8"
             << "inituser";
    for (int i = 0; i < 18; ++i) expected << QStringLiteral("Setlist %1").arg(i);
    expected << "Setautolabels"
             << "init_automute";
    QCOMPARE(rig.editors.calls, expected);
    QCOMPARE(kzm1::config::getint("vortaflag"), -1);

    w.move(200, 90);
    QCOMPARE(kzm1::config::getint("main_left"), 200);
    QCOMPARE(kzm1::config::getint("main_top"), 90);
  }

  void pageSwitch_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("requests"); // sent on entering the page
    QTest::addColumn<bool>("editor");          // an editor serves the page
    QTest::addColumn<QString>("send");         // what the send button then does
    const QStringList none;
    // The first block the names send: speakers 1-4.
    const QString names = "7D 00 4C 65 66 74 00 4C 2E 42 61 63 6B 00 43 65 6E 74 65 72 00 52 2E 42 "
                          "61 63 6B 00";
    QTest::newRow("Connect") << 0 << "" << QStringList{"7E 11"} << false << "";
    QTest::newRow("Preset") << 1 << "" << none << true << "";
    QTest::newRow("User Keys") << 2 << "Send Keys only to KZM-1" << none << true << "";
    QTest::newRow("Names") << 3 << "Send Names only to KZM-1" << none << true << names;
    QTest::newRow("Set IP") << 4 << "" << none << false << "";
    QTest::newRow("Help") << 5 << "" << none << false << "";
    QTest::newRow("Meters") << 6 << "" << none << false << "Sendnames\n" + names;
    QTest::newRow("Cues") << 7 << "Send to KZM-1" << QStringList{"7D 31"} << true
                          << "7D 32 01 02 04 08 10 20";
    QTest::newRow("Auto") << 8 << "" << none << true << "";
    QTest::newRow("Ravon") << 9 << "" << QStringList{"7D 2C"} << true << "";
    QTest::newRow("Lumex") << 10 << "Send Names to KZM-1" << none << true << names;
    QTest::newRow("Cal") << 11 << "Save to file" << QStringList{"7D 42 00"} << true << "";
  }
  // Each page: its request, the send button's caption and action, asked of
  // the page's editor where it has one; every page but Preset arms an idle
  // load sequence.
  void pageSwitch() {
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QStringList, requests);
    QFETCH(bool, editor);
    QFETCH(QString, send);
    ShellRig rig;
    rig.open();
    Main& w = *rig.main;
    rig.page(page == 0 ? Main::kHelp : Main::kConnect); // come from another page
    w.kstate = 0;
    rig.link->midi7d.fsendtrims = false;
    rig.editors.calls.clear();
    qsizetype before = rig.sentCount();

    rig.page(page);
    QCOMPARE(rig.sent(before), requests);
    QCOMPARE(rig.editors.calls,
             editor ? QStringList{QStringLiteral("shown %1").arg(page)} : QStringList());
    QCOMPARE(w.find<QPushButton>(QStringLiteral("ksend"))->text(), caption);
    QCOMPARE(w.kstate, page == Main::kPreset ? 0 : 1);
    QCOMPARE(rig.link->midi7d.fsendtrims, page != Main::kPreset); // the box is unticked

    rig.editors.calls.clear();
    before = rig.sentCount();
    QTest::mouseClick(w.find<QPushButton>(QStringLiteral("ksend")), Qt::LeftButton);
    QStringList did = rig.editors.calls;
    if (!rig.sent(before).isEmpty()) did << rig.sent(before).first(); // the first message sent
    QStringList expected;
    if (editor) expected << QStringLiteral("ksend %1").arg(page);
    if (!send.isEmpty()) expected << send.split(QLatin1Char('\n'));
    QCOMPARE(did, expected);
  }

  // The Preset page takes the trims choice from its box and arms nothing.
  void presetSendsTrimsByItsBox() {
    ShellRig rig;
    rig.open();
    rig.main->kstate = 0;
    rig.main->find<kzm1::CheckBox>(QStringLiteral("cbsendtrims"))->setValue(true);
    rig.page(Main::kPreset);
    QVERIFY(rig.link->midi7d.fsendtrims);
    QCOMPARE(rig.main->kstate, 0);
  }

  // The window's size off the Meters page is recorded only by a switch
  // between two other pages; on it the size follows the meter size.
  void sizing() {
    {
      ShellRig rig;
      rig.open();
      QCOMPARE(contentAfter(rig, {Main::kNames}), QSize(774, 683));
      QCOMPARE(contentAfter(rig, {Main::kMeters}), QSize(774, 372));
      QCOMPARE(rig.main->find<kzm1::tftscreen>(QStringLiteral("tft"))->size(), QSize(480, 272));
      QCOMPARE(contentAfter(rig, {Main::kConnect}), QSize(774, 683));
    }
    {
      ShellRig rig;
      rig.open();
      QCOMPARE(contentAfter(rig, {Main::kMeters}), QSize(687, 372));
      QCOMPARE(contentAfter(rig, {Main::kHelp}), QSize(687, 683));
    }
  }

  // Whatever sizes the window went through, every control stands where the
  // final size puts it: the Meters page's short window and a window dragged
  // small or large leave nothing behind once the window is back.
  void placesFollowTheFinalSize_data() {
    QTest::addColumn<bool>("meters");   // through the Meters page at XL, then S
    QTest::addColumn<QSize>("through"); // else through this window size
    QTest::newRow("Meters XL, S") << true << QSize();
    QTest::newRow("200 x 150") << false << QSize(200, 150);
    QTest::newRow("64 x 64") << false << QSize(64, 64);
    QTest::newRow("1600 x 1200") << false << QSize(1600, 1200);
  }
  void placesFollowTheFinalSize() {
    QFETCH(bool, meters);
    QFETCH(QSize, through);
    ShellRig rig;
    rig.open();
    Main& w = *rig.main;
    rig.page(Main::kNames);
    const QSize window = w.size();
    const auto places = [&w] {
      std::map<QString, QRect> all;
      for (QObject* o : w.form().controls()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && o->objectName() != QLatin1String("tft")) // its size is the meter size's
          all[nameOf(o)] = w.form().windowGeometry(c);
      }
      return all;
    };
    const std::map<QString, QRect> before = places();
    if (meters) {
      rig.page(Main::kMeters);
      w.methods().call(QStringLiteral("ksize_Action"), w.find(QStringLiteral("ksize"), 3));
      w.methods().call(QStringLiteral("ksize_Action"), w.find(QStringLiteral("ksize"), 0));
      rig.page(Main::kNames);
    } else {
      w.resize(through); // as the user drags it
      QVERIFY(w.contentSize().width() <= std::max(through.width(), 64));
      w.resize(window);
    }
    QCOMPARE(w.contentSize(), QSize(774, 683));
    const std::map<QString, QRect> after = places();
    QStringList moved;
    for (const auto& [name, place] : before)
      if (after.at(name) != place)
        moved << QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(name)
                     .arg(after.at(name).x())
                     .arg(after.at(name).y())
                     .arg(after.at(name).width())
                     .arg(after.at(name).height());
    QCOMPARE(moved, QStringList());
  }

  // The tab bar scrolls where its tabs do not fit: at the Meters page's
  // least width every page can be reached with the mouse.
  void everyTabReachable() {
    ShellRig rig;
    rig.open();
    rig.page(Main::kMeters);
    QCOMPARE(rig.main->contentSize().width(), 687);
    QTabBar* bar = rig.main->TabPanel1()->tabBar();
    const auto button = [bar](Qt::ArrowType arrow) {
      for (auto* b : bar->findChildren<QToolButton*>())
        if (b->arrowType() == arrow && b->isVisible()) return b;
      return static_cast<QToolButton*>(nullptr);
    };
    for (int i = 0; i < bar->count(); ++i) {
      // The tab is in reach where the bar itself, not a scroll button, is under it.
      const auto inReach = [&] {
        const QPoint c = bar->tabRect(i).center();
        return bar->rect().contains(c) && !bar->childAt(c);
      };
      for (int guard = 0; guard < bar->count() && !inReach(); ++guard) {
        QToolButton* b = button(bar->tabRect(i).center().x() > bar->width() / 2 ? Qt::RightArrow
                                                                                : Qt::LeftArrow);
        QVERIFY2(b, qPrintable(bar->tabText(i)));
        QTest::mouseClick(b, Qt::LeftButton);
      }
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
      QCOMPARE(rig.main->TabPanel1()->value(), i);
      QCOMPARE(rig.main->contentSize().width(), 687);
    }
  }

  void sizeButtons_data() {
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("600") << 600 << QList<bool>{true, true, false, false};
    QTest::newRow("784 (XL needs more)") << 784 << QList<bool>{true, true, true, false};
    QTest::newRow("1024") << 1024 << QList<bool>{true, true, true, true};
    QTest::newRow("376") << 376 << QList<bool>{false, false, false, false};
  }
  void sizeButtons() {
    QFETCH(int, available);
    QFETCH(QList<bool>, shown);
    ShellRig rig;
    rig.open();
    rig.main->setAvailableHeight(available);
    rig.page(Main::kMeters);
    for (int i = 0; i < 4; ++i)
      QCOMPARE(!rig.main->find<QWidget>(QStringLiteral("ksize"), i)->isHidden(), shown[i]);
    rig.page(Main::kNames);
    for (int i = 0; i < 4; ++i)
      QVERIFY(rig.main->find<QWidget>(QStringLiteral("ksize"), i)->isHidden());
  }

  // "XL": the screen at 25 tenths, the window around it, the size kept for
  // the next start.
  void sizeButtonSetsTheMeterSize() {
    ShellRig rig;
    rig.open();
    rig.page(Main::kMeters);
    Main& w = *rig.main;
    w.methods().call(QStringLiteral("ksize_Action"), w.find(QStringLiteral("ksize"), 3));
    QCOMPARE(w.metersize, 25);
    QCOMPARE(w.find<kzm1::tftscreen>(QStringLiteral("tft"))->size(), QSize(1200, 680));
    QCOMPARE(w.contentSize(), QSize(1242, 780));
    QCOMPARE(kzm1::config::getint("metersize"), 25);
  }

  // Only the sizes the keys offer are taken from the settings; anything else
  // (a damaged or hand-edited file) is the smallest size, never a window of
  // any size or none.
  void meterSizeFromTheSettings_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("content");
    QTest::newRow("15") << 15 << 15 << QSize(762, 508); // 720 + 42 beats 687
    QTest::newRow("10") << 10 << 10 << QSize(687, 372);
    QTest::newRow("0, none stored") << 0 << 10 << QSize(687, 372);
    QTest::newRow("13") << 13 << 10 << QSize(687, 372);
    QTest::newRow("300") << 300 << 10 << QSize(687, 372);
    QTest::newRow("-5") << -5 << 10 << QSize(687, 372);
    QTest::newRow("2000") << 2000 << 10 << QSize(687, 372);
  }
  void meterSizeFromTheSettings() {
    QFETCH(int, stored);
    QFETCH(int, size);
    QFETCH(QSize, content);
    ShellRig rig;
    kzm1::config::putint("metersize", stored);
    rig.open();
    QCOMPARE(rig.main->metersize, size);
    rig.page(Main::kMeters);
    QCOMPARE(rig.main->find<kzm1::tftscreen>(QStringLiteral("tft"))->width(), 48 * size);
    QCOMPARE(rig.main->contentSize(), content);
  }

  // Poll turns every 21st tick: meter data on the Meters page, on the Ravon
  // page the GPIO states while "Show Test" is ticked and nothing otherwise
  // (and no upload step on either), upload steps elsewhere.
  void pollTurns_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QStringList>("sent");
    const QStringList none;
    QTest::newRow("Meters") << int(Main::kMeters) << false
                            << QStringList{"1 7D 30", "22 7D 30", "43 7D 30"};
    QTest::newRow("Ravon") << int(Main::kRavon) << false << none;
    QTest::newRow("Ravon, Show Test")
        << int(Main::kRavon) << true << QStringList{"1 7E 14", "22 7E 14", "43 7E 14"};
    QTest::newRow("Help, Show Test") << int(Main::kHelp) << true << none;
  }
  void pollTurns() {
    QFETCH(int, page);
    QFETCH(bool, test);
    QFETCH(QStringList, sent);
    ShellRig rig;
    rig.open();
    rig.main->kstatedone = true; // no read
    rig.main->find<kzm1::CheckBox>(QStringLiteral("cbtest"))->setValue(test);
    rig.page(page);
    rig.link->midi7d.timer7d = 0;
    QStringList got;
    for (int t = 1; t <= 43; ++t) {
      const qsizetype before = rig.sentCount();
      rig.tick();
      for (const QString& m : rig.sent(before)) got << QStringLiteral("%1 %2").arg(t).arg(m);
    }
    QCOMPARE(got, sent);
  }

  // While a message box is open the window's timer waits, so no load step
  // runs inside the box's own event loop; it goes on once the box is closed.
  void tickWaitsWhileABoxIsOpen() {
    ShellRig rig;
    rig.open();
    QCOMPARE(rig.main->kstate, 1);
    auto* timer = rig.main->find<kzm1::FormTimer>(QStringLiteral("Timer1"));
    timer->setPeriod(0); // due at every turn of the event loop
    {
      const kzm1::ModalGuard box;
      timer->setMode(kzm1::FormTimer::Multiple);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      QCOMPARE(rig.main->kstate, 1);
    }
    for (int i = 0; i < 5 && rig.main->kstate == 1; ++i) QCoreApplication::processEvents();
    timer->setMode(kzm1::FormTimer::Off);
    QVERIFY(rig.main->kstate > 1);
  }

  void progressItemNumber_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("7") << 7 << "07";
    QTest::newRow("12") << 12 << "12";
    QTest::newRow("127") << 127 << "127";
  }
  // The progress window's item number has two digits at least.
  void progressItemNumber() {
    QFETCH(int, n);
    QFETCH(QString, shown);
    ShellRig rig(std::nullopt);
    rig.messw().changestepno(n);
    QCOMPARE(rig.messw().stepnum()->text(), shown);
  }

  // A Lumex change goes out on the second tick without a poll, the read-back
  // on the third such tick after it; polls do not count, on any page.
  void lumexCountdowns() {
    ShellRig rig;
    rig.open();
    rig.main->kstatedone = true;
    rig.page(Main::kMeters);
    rig.link->midi7d.timer7d = 2; // a poll on the third tick
    rig.main->lumexdcmd = 2;
    QStringList events;
    for (int t = 1; t <= 7; ++t) {
      const qsizetype before = rig.sentCount();
      rig.editors.calls.clear();
      rig.tick();
      for (const QString& e : rig.editors.calls + rig.sent(before))
        events << QStringLiteral("%1 %2").arg(t).arg(e);
    }
    QCOMPARE(events,
             QStringList({"2 Cmd2lumex", "2 7D 2F 00 00 00 0F 0F 00", "3 7D 30", "6 7D 2D"}));
  }

  // The MIDI status key, "View Comms" and View > Comms show and hide the
  // port window with its logging; after its close box, the next use makes
  // it again with its ports.
  void portWindowKeys() {
    ShellRig rig;
    rig.open();
    Main& w = *rig.main;
    kzm1::MidiIo* io = rig.link->existingMidiio();
    QVERIFY(kzm1::MenuRouter::instance().route(QStringLiteral("ViewComms"), &w));
    QVERIFY(io->fvisible() && !io->isHidden());
    w.methods().call(QStringLiteral("kview_Action"), w.find(QStringLiteral("kview")));
    QVERIFY(!io->fvisible() && io->isHidden());
    w.methods().call(QStringLiteral("showmidi_action"), w.find(QStringLiteral("showmidi")));
    QVERIFY(io->fvisible());
    io->close();
    QVERIFY(!rig.link->existingMidiio());
    w.kview_Action();
    QVERIFY(rig.link->existingMidiio());
    QVERIFY(rig.link->existingMidiio()->midiout1()->portopen());
  }

  // The status key and the revision label follow the link; the revisions are
  // asked for while unknown, and an idle sequence is armed.
  void linkStatus() {
    ShellRig rig;
    rig.open();
    Main& w = *rig.main;
    auto* key = w.find<kzm1::qzkey>(QStringLiteral("showmidi"));
    QCOMPARE(key->caption, QStringLiteral("Midi OK"));
    QCOMPARE(key->litcolor, QColor(0, 255, 0));
    QVERIFY(key->lit);
    rig.poll(); // the revision answer
    QVERIFY(rig.text("mainrev") != QStringLiteral("?.?"));

    w.kstate = 7;
    w.setmidiok(false);
    QVERIFY(!w.fmidiok);
    QCOMPARE(key->caption, QStringLiteral("Midi Not Open - click here to select port"));
    QCOMPARE(key->litcolor, QColor(255, 0, 0));
    QCOMPARE(rig.text("mainrev"), QStringLiteral("?.?"));
    QCOMPARE(w.kstate, 7); // a running read waits on

    qsizetype before = rig.sentCount();
    w.kstate = 0;
    w.setmidiok(true);
    QCOMPARE(rig.sent(before), QStringList{"7E 11"});
    QCOMPARE(w.kstate, 1);
    rig.poll();
    before = rig.sentCount();
    w.setmidiok(true);
    QCOMPARE(rig.sent(before), QStringList()); // the revision is known
  }

  void linkClosedAtStart() {
    ShellRig rig(std::nullopt);
    rig.open();
    auto* key = rig.main->find<kzm1::qzkey>(QStringLiteral("showmidi"));
    QCOMPARE(key->caption, QStringLiteral("Midi Not Open - click here to select port"));
    QCOMPARE(key->litcolor, QColor(255, 0, 0));
    QVERIFY(key->lit);
    QCOMPARE(rig.main->kstate, 0);
  }

  void versionAnswer_data() {
    QTest::addColumn<int>("vortaflag"); // the window's type before
    QTest::addColumn<bool>("lit");      // the type key lit before
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("shown"); // tkbdversion
    QTest::addColumn<int>("type");      // vortaflag after
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("setUp"); // the window set up again
    QTest::newRow("new type") << 0 << false << bytes({5, 1, 0, 3}) << 5 << "5" << 1 << 1 << true;
    QTest::newRow("same type, key lit")
        << 2 << true << bytes({5, 2, 0, 2}) << 5 << "5" << 2 << 0 << false;
    QTest::newRow("same type, key unlit")
        << 2 << false << bytes({5, 2, 0, 0}) << 5 << "5" << 2 << 0 << true;
    QTest::newRow("version 0") << 1 << true << bytes({0, 1, 0, 1}) << 0 << "??" << 1 << 1 << false;
    // A short answer sets only the fields it holds.
    QTest::newRow("version only") << 3 << true << bytes({6}) << 6 << "6" << 3 << 1 << false;
    QTest::newRow("bare") << 3 << true << QByteArray() << 0 << "??" << 3 << 1 << false;
    QTest::newRow("no bank byte") << 3 << true << bytes({5, 3, 0}) << 5 << "5" << 3 << 1 << false;
  }
  void versionAnswer() {
    QFETCH(int, vortaflag);
    QFETCH(bool, lit);
    QFETCH(QByteArray, payload);
    QFETCH(int, version);
    QFETCH(QString, shown);
    QFETCH(int, type);
    QFETCH(int, bank);
    QFETCH(bool, setUp);
    ShellRig rig(std::nullopt);
    rig.open();
    Main& w = *rig.main;
    w.Setvorta1(vortaflag);
    w.find<kzm1::qzkey>(QStringLiteral("kvorta"))->lit = lit;
    w.bank = 1;
    w.kstate = 3;
    rig.editors.calls.clear();

    receive(rig, bytes({0xF0, 0x7D, 0x7F, 0x08}) + payload + bytes({0xF7}));
    QCOMPARE(w.version, version);
    QCOMPARE(rig.text("tkbdversion"), shown);
    QCOMPARE(w.vortaflag, type);
    QCOMPARE(w.bank, bank);
    QCOMPARE(w.kstate, 4);
    QCOMPARE(rig.editors.calls.contains(QStringLiteral("Setvorta 0 %1").arg(type)), setUp);
    if (setUp) QVERIFY(w.find<kzm1::qzkey>(QStringLiteral("kvorta"))->lit);
    QCOMPARE(rig.editors.calls.contains(QStringLiteral("Setbank")), payload.size() >= 4);
  }

  void unitType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<bool>("lumexGroup");
    QTest::addColumn<int>("inputListHeight");
    QTest::newRow("unknown") << -1 << "Unknown" << 6 << true << 127;
    QTest::newRow("Dorvi") << 0 << "Dorvi" << 6 << true << 127;
    QTest::newRow("Vorta") << 1 << "Vorta" << 8 << false << 151;
    QTest::newRow("Zoltav") << 2 << "Zoltav" << 8 << false << 127;
    QTest::newRow("Ravon") << 3 << "Ravon" << 6 << true << 127;
  }
  // What each type shows of the pages built so far, the type kept, and the
  // input list's labels and names.
  void unitType() {
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(int, inputs);
    QFETCH(bool, lumexGroup);
    QFETCH(int, inputListHeight);
    ShellRig rig(std::nullopt);
    rig.open();
    Main& w = *rig.main;
    auto* list = w.find<kzm1::qzlistbox>(QStringLiteral("lb_input"));
    list->deleteAllRows();
    for (const char* row : {"Main I/P\tDesk", "Alt I/P\tPlayer", "I/P-3\tAux", "I/P-4\tAux",
                            "I/P-5\tAux", "I/P-6\tAux", "old 7\tx", "old 8\ty"})
      list->addLine(QString::fromLatin1(row));
    w.find<kzm1::CheckBox>(QStringLiteral("lumex"))->setValue(true);
    rig.editors.calls.clear();

    w.Setvorta1(type);
    QCOMPARE(w.find<kzm1::qzkey>(QStringLiteral("kvorta"))->caption, caption);
    QCOMPARE(w.inputlen, inputs);
    QCOMPARE(w.vortaflag, type);
    QCOMPARE(kzm1::config::getint("vortaflag"), type);
    QCOMPARE(!w.find<QWidget>(QStringLiteral("GBlumex"))->isHidden(), lumexGroup);
    QCOMPARE(w.find<kzm1::CheckBox>(QStringLiteral("lumex"))->value(), lumexGroup);
    QCOMPARE(w.form().windowGeometry(list).height(), inputListHeight);
    QCOMPARE(list->getline(0), QStringLiteral("Main I/P\tDesk"));
    QCOMPARE(list->getline(5), QStringLiteral("I/P-6\tI/P-6"));
    QCOMPARE(list->getline(6), inputs == 8 ? QStringLiteral("I/P 7\tx") : QStringLiteral("\tx"));
    QCOMPARE(rig.editors.calls.first(), QStringLiteral("initlbcues"));
    QCOMPARE(rig.editors.calls.last(), QStringLiteral("initlbcues"));
    QCOMPARE(rig.editors.calls.filter(QStringLiteral("Setvorta")).size(), 18);
  }
};
KZM1_TEST(ShellTest)
#include "shell_test.moc"
