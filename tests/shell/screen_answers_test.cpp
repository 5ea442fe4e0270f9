// The Meters page on the unit link: the unit's front-panel reports reach the
// screen through the MIDI seam and the dispatch, and the window answers the
// screen's questions about names.

#include "editors/qzpopup.h"
#include "form/check_box.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "shell/screen_messages.h"
#include "shell/tftscreen.h"
#include "shell_rig.h"
#include "support/test_registry.h"

#include <QTest>
#include <algorithm>

using namespace kzm1test;
using kzm1::Main;

namespace {

QByteArray bytes(std::initializer_list<int> list) {
  QByteArray a;
  for (int b : list) a.append(char(b));
  return a;
}

// A status report of `length` bytes; the fields past its end are left out.
QByteArray status(int length) {
  QByteArray p(std::max(length, 25), '\0');
  p[0] = char(87);    // SPL
  p[3] = char(2);     // listen indicator
  p[10] = char(0x25); // soft keys 0 and 2, bank B
  p[13] = char(1);    // screen page
  p[19] = char(1);    // Alt speakers
  p[21] = char(0x03);
  p[22] = char(0x06);
  p[24] = char(3); // menu page
  return SimulatedUnit::frame7d(0x42, p.left(length));
}

} // namespace

class ScreenAnswersTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // On the Meters page the tick asks for meter data; the answer, status
  // reports and meter control changes land on the screen.
  void reportsReachTheScreen() {
    ShellRig rig;
    rig.open();
    Main& w = *rig.main;
    w.kstatedone = true;
    rig.page(Main::kMeters);
    auto* tft = w.find<kzm1::tftscreen>(QStringLiteral("tft"));
    rig.link->midi7d.timer7d = 0;
    const int repaints = tft->repaintRequests();
    rig.tick();
    QCOMPARE(rig.sent().last(), QStringLiteral("7D 30"));
    QCOMPARE(tft->metervalue, (std::array<int32_t, 8>{0, 4, 8, 12, 16, 20, 24, 28}));
    QCOMPARE(tft->repaintRequests(), repaints + 1);

    rig.unit->send(status(25));
    rig.poll();
    QCOMPARE(tft->spl, 87);
    QCOMPARE(tft->listenno, 2);
    QVERIFY(tft->ubank && tft->bottomrowlit[0] && !tft->bottomrowlit[1] && tft->bottomrowlit[2]);
    QCOMPARE(tft->speakerno, 1);
    QCOMPARE(tft->meterstate[0], 1);
    QCOMPARE(tft->meterstate[1], 2);
    QCOMPARE(tft->meterstate[2], 0);
    QCOMPARE(tft->mpage, 3);
    const QString title = w.windowTitle();

    // A short report: bytes 0-7 only, and the title says so.
    rig.unit->send(status(24).replace(4, 1, bytes({99})));
    rig.poll();
    QCOMPARE(tft->spl, 99);
    QCOMPARE(tft->mpage, 3);
    QCOMPARE(w.windowTitle(), QStringLiteral("Status data is too short!"));
    QVERIFY(title != w.windowTitle());

    rig.unit->send(bytes({0xB0, 112, 20}));
    rig.unit->send(bytes({0xB5, 119, 5}));
    const int before = tft->repaintRequests();
    rig.poll();
    QCOMPARE(tft->metervalue[0], 20);
    QCOMPARE(tft->metervalue[7], 5);
    QCOMPARE(tft->repaintRequests(), before + 1);

    QByteArray setup(17, '\0');
    setup[16] = char(2);
    rig.unit->send(SimulatedUnit::frame7d(0x43, setup));
    rig.unit->send(SimulatedUnit::frame7d(0x41, QByteArray(16, char(94))));
    // The GPIO reports light keys of a page not built yet: nothing happens.
    rig.unit->send(SimulatedUnit::frame7d(0x45, bytes({0x81, 0xFF})));
    rig.unit->send(SimulatedUnit::frame7e(0x24, bytes({0x05})));
    rig.poll();
    QCOMPARE(tft->meterorder[1], 2); // L C R ... once the order is 2
    QCOMPARE(tft->peakvalue[3], 94);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // The screen's questions, as its events raise them.
  void queries() {
    ShellRig rig(std::nullopt);
    rig.open();
    Main& w = *rig.main;
    auto* tft = w.find<kzm1::tftscreen>(QStringLiteral("tft"));
    const auto ask = [tft](const char* event, QVariantList args = {}) {
      return tft->raiseEvent(QString::fromLatin1(event), args);
    };

    // Key labels: the function each selector holds, by bank; a number past
    // the list names nothing.
    w.user8array = {"Mute", "Dim", "Talk"};
    auto* k0 = w.find<kzm1::qzpopup>(QStringLiteral("puser"), 0);
    auto* k1 = w.find<kzm1::qzpopup>(QStringLiteral("puser"), 1);
    k0->func1 = 2;
    k0->func2 = 101;
    k1->func1 = -5;
    k1->func2 = 1;
    QCOMPARE(ask("getuserlables", {0, false}).toByteArray(), QByteArray("Talk"));
    QCOMPARE(ask("getuserlables", {0, true}).toByteArray(), QByteArray());
    QCOMPARE(ask("getuserlables", {1, false}).toByteArray(), QByteArray());
    QCOMPARE(ask("getuserlables", {1, true}).toByteArray(), QByteArray("Dim"));
    QCOMPARE(ask("getuserlables", {18, false}).toByteArray(), QByteArray()); // no such key

    // Names from column 1 of the Names page's lists; a missing row is "".
    w.find<kzm1::qzlistbox>(QStringLiteral("lb_names"))->setCell(0, 1, QStringLiteral("Front"));
    w.find<kzm1::qzlistbox>(QStringLiteral("lb_input"))->setCell(0, 1, QStringLiteral("Desk"));
    w.find<kzm1::qzlistbox>(QStringLiteral("lb_cues"))->setCell(0, 1, QStringLiteral("Booth"));
    QCOMPARE(ask("getspeakerchanels", {0}).toString(), QStringLiteral("Front"));
    QCOMPARE(ask("getinputlables", {0}).toString(), QStringLiteral("Desk"));
    QCOMPARE(ask("getQoutLables", {0}).toString(), QStringLiteral("Booth"));
    for (const char* e : {"getspeakerchanels", "getinputlables", "getQoutLables"}) {
      QCOMPARE(ask(e, {99}).toString(), QString());
      QCOMPARE(ask(e, {-1}).toString(), QString());
    }

    // The type's name once the unit reported it; the type; the touch switch.
    w.Setvorta1(2);
    QCOMPARE(ask("getKZMname").toString(), QString());
    w.Setvorta(2);
    QCOMPARE(ask("getKZMname").toString(), QStringLiteral("Zoltav"));
    QCOMPARE(ask("getKZM1type").toInt(), 2);
    QCOMPARE(ask("getButtonEnabled").toBool(), false);
    w.find<kzm1::CheckBox>(QStringLiteral("mtrbtnenable"))->setValue(true);
    QCOMPARE(ask("getButtonEnabled").toBool(), true);

    ask("showerror", {QStringLiteral("Invalid F8user 6")});
    QCOMPARE(w.windowTitle(), QStringLiteral("Error: Invalid F8user 6"));
    QCOMPARE(rig.dialogs->messages, QStringList());
  }
};
KZM1_TEST(ScreenAnswersTest)
#include "screen_answers_test.moc"
