/*
 * Drives tftscreen's MouseDown hit-testing through the Screen fixture at several meter sizes, with
 * a ScriptedOwner whose buttonsEnabled flag decides whether the screen takes taps. touchable
 * flattens every field a tap can change into one list, so each test compares the whole state
 * before and after and catches stray changes. The tests cover refusal without an agreeing owner,
 * the SPL box edges, indicator cycling, areas that react to nothing, the soft keys on each page,
 * and a real mouse press event.
 */
#include "screen_fixture.h"
#include "shell/tftscreen.h"
#include "support/test_registry.h"

#include <QMouseEvent>
#include <QTest>
#include <optional>

using namespace screentest;
using kzm1::tftscreen;

namespace {
// Everything a touch may change, in one comparable list.
QList<int> touchable(const tftscreen& t) {
  // Layout: index 0 is spl, 1 to 6 the indicators in listen, mute/cal, mono, talkback, spare,
  // rec/play order, then inputstate from 7, bottomrowlit from 15 and meterstate from 23; softKeys
  // relies on these offsets.
  QList<int> v{t.spl, t.listenno, t.mutecalno, t.monobno, t.talkbno, t.spareno, t.recplayno};
  for (bool b : t.inputstate) v << b;
  for (bool b : t.bottomrowlit) v << b;
  for (int s : t.meterstate) v << s;
  return v;
}
} // namespace

class TftscreenTouchTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void offWithoutTheOwnersYes_data() {
    QTest::addColumn<bool>("owner");
    QTest::newRow("owner says no") << true;
    QTest::newRow("no owner") << false;
  }
  void offWithoutTheOwnersYes() {
    QFETCH(bool, owner);
    // With no owner, or with an owner that reports buttons disabled, every tap must be refused.
    Screen s(10);
    std::optional<ScriptedOwner> o;
    if (owner) {
      o.emplace(s.tft);
      o->buttonsEnabled = false;
    }
    // A non-default spl makes a tap that reaches the SPL box show up in touchable.
    s.tft.updatespl(85);
    const QList<int> before = touchable(s.tft);
    const int repaints = s.tft.repaintRequests();
    // The points hit the SPL box, an indicator and both soft-key lines.
    for (QPoint p : {QPoint(400, 50), QPoint(390, 110), QPoint(60, 248), QPoint(230, 262)})
      QVERIFY(!s.tft.MouseDown(p.x(), p.y()));
    QCOMPARE(touchable(s.tft), before);
    // A refused tap must not request a repaint either.
    QCOMPARE(s.tft.repaintRequests(), repaints);
  }

  void splTakesRemainder_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("hit");
    QTest::newRow("10 inside") << 10 << QPoint(400, 50) << true;
    // At size 15 the SPL box spans pixels 549 to 714 across and 39 to 129 down, inclusive; each
    // row probes one pixel inside it or just past an edge.
    QTest::newRow("15 top left corner") << 15 << QPoint(549, 39) << true;
    QTest::newRow("15 bottom right corner") << 15 << QPoint(714, 129) << true;
    QTest::newRow("15 left of it") << 15 << QPoint(548, 39) << false;
    QTest::newRow("15 right of it") << 15 << QPoint(715, 100) << false;
    QTest::newRow("15 above it") << 15 << QPoint(600, 38) << false;
    QTest::newRow("15 below it") << 15 << QPoint(600, 130) << false;
  }
  void splTakesRemainder() {
    QFETCH(int, ms);
    QFETCH(QPoint, at);
    QFETCH(bool, hit);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    s.tft.updatespl(85);
    // With buttons enabled, MouseDown returns true whether or not the tap lands on the box.
    QVERIFY(s.tft.MouseDown(at.x(), at.y()));
    QCOMPARE(s.tft.spl, hit ? 1 : 85);
    // A second tap leaves spl at 1 instead of toggling it back.
    QVERIFY(s.tft.MouseDown(at.x(), at.y()));
    QCOMPARE(s.tft.spl, hit ? 1 : 85);
    QCOMPARE(s.tft.repaintRequests(), 1); // only setmetersize's
  }

  void indicatorCycles_data() {
    QTest::addColumn<QPoint>("at"); // screen units at size 10
    QTest::addColumn<int>("index"); // into touchable()
    QTest::addColumn<int>("cycle");
    // Each tap advances the value by one and wraps to 0 after cycle taps, so listen runs 0 to 6
    // and mono 0 to 8.
    QTest::newRow("listen") << QPoint(366, 100) << 1 << 7;
    QTest::newRow("mute/cal") << QPoint(476, 126) << 2 << 5;
    QTest::newRow("mono stops at 8") << QPoint(417, 136) << 3 << 9;
    QTest::newRow("talkback") << QPoint(425, 162) << 4 << 4;
    QTest::newRow("spare") << QPoint(380, 172) << 5 << 5;
    QTest::newRow("record/play") << QPoint(450, 198) << 6 << 4;
  }
  void indicatorCycles() {
    QFETCH(QPoint, at);
    QFETCH(int, index);
    QFETCH(int, cycle);
    for (int ms : {10, 15}) {
      Screen s(ms);
      ScriptedOwner owner(s.tft);
      // The table is in screen units and S scales it to pixels for this size, so one table serves
      // sizes 10 and 15.
      const int x = s.tft.S(at.x()), y = s.tft.S(at.y());
      for (int step = 1; step <= cycle; ++step) {
        QVERIFY(s.tft.MouseDown(x, y));
        // step % cycle is the expected value: with cycle 4 the taps give 1, 2, 3, then 0.
        QCOMPARE(touchable(s.tft)[index], step % cycle);
      }
    }
  }

  void deadZones_data() {
    QTest::addColumn<QPoint>("at"); // pixels at size 10
    QTest::newRow("between listen and mute/cal") << QPoint(420, 110);
    QTest::newRow("input box") << QPoint(330, 50);
    QTest::newRow("between indicator rows") << QPoint(390, 130);
    QTest::newRow("a meter") << QPoint(30, 100);
    QTest::newRow("between key lines") << QPoint(60, 256);
    QTest::newRow("between keys") << QPoint(110, 248);
    QTest::newRow("right of the lower keys") << QPoint(440, 262);
    QTest::newRow("below the lower keys") << QPoint(60, 271);
  }
  void deadZones() {
    QFETCH(QPoint, at);
    for (int page : {0, 1, 2, 4}) {
      Screen s(10);
      ScriptedOwner owner(s.tft);
      s.tft.updatepage(page);
      // All meters are set on (1) so that a solo or mute at the point would show in touchable.
      s.tft.meterstate.fill(1);
      const QList<int> before = touchable(s.tft);
      // A dead zone still takes the tap, returning true, but changes nothing on any of these
      // pages.
      QVERIFY(s.tft.MouseDown(at.x(), at.y()));
      QCOMPARE(touchable(s.tft), before);
    }
  }

  void softKeys_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("at"); // screen units
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("repaints");
    QTest::newRow("page 0 key 3") << 10 << 0 << QPoint(278, 242) << "bottomrowlit3" << 0;
    QTest::newRow("page 0 key 4 right edge") << 15 << 0 << QPoint(435, 255) << "bottomrowlit4" << 0;
    QTest::newRow("page 3 key 5") << 10 << 3 << QPoint(32, 257) << "bottomrowlit5" << 0;
    // On page 1, keys 6 and 7 act on meters 7 and 6, crossed over.
    QTest::newRow("page 1 key 6 solos 7") << 10 << 1 << QPoint(196, 260) << "meterstate7" << 1;
    QTest::newRow("page 1 key 7 solos 6") << 15 << 1 << QPoint(435, 270) << "meterstate6" << 1;
    QTest::newRow("page 4 key 6 mutes 7") << 15 << 4 << QPoint(271, 257) << "meterstate7" << 1;
    QTest::newRow("page 4 key 0") << 10 << 4 << QPoint(107, 250) << "meterstate0" << 1;
    QTest::newRow("page 2 key 6 Exit") << 10 << 2 << QPoint(200, 260) << "inputstate6" << 0;
    QTest::newRow("page 2 key 7 Sum") << 15 << 2 << QPoint(400, 260) << "inputstate7" << 0;
    QTest::newRow("page 2 key 1") << 10 << 2 << QPoint(114, 242) << "inputstate1" << 0;
  }
  void softKeys() {
    QFETCH(int, ms);
    QFETCH(int, page);
    QFETCH(QPoint, at);
    QFETCH(QString, changes);
    QFETCH(int, repaints);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    s.tft.updatepage(page);
    s.tft.meterstate.fill(1);
    const int before = s.tft.repaintRequests();
    QList<int> expected = touchable(s.tft);
    // The key number is the row name's last digit, added to its array's offset in touchable:
    // inputstate6 gives index 13.
    const int n = changes.right(1).toInt();
    const int base = changes.startsWith("inputstate")     ? 7
                     : changes.startsWith("bottomrowlit") ? 15
                                                          : 23;
    // With meters all on, a solo on page 1 gives 2 and a mute on page 4 gives 0; on the other
    // pages the lit or input flag becomes 1.
    expected[base + n] = page == 1 ? 2 : page == 4 ? 0 : 1;
    QVERIFY(s.tft.MouseDown(s.tft.S(at.x()), s.tft.S(at.y())));
    QCOMPARE(touchable(s.tft), expected);
    // Only the solo and mute keys on pages 1 and 4 request a repaint.
    QCOMPARE(s.tft.repaintRequests() - before, repaints);
  }

  void mousePressIsTakenOnlyWhenEnabled() {
    Screen s(10);
    ScriptedOwner owner(s.tft);
    const auto press = [&] {
      QMouseEvent e(QEvent::MouseButtonPress, QPointF(60, 248), QPointF(60, 248), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
      // sendEvent runs the widget's press handler, and the tests show it leaves the event accepted
      // only when the screen takes the press.
      QCoreApplication::sendEvent(&s.tft, &e);
      return e.isAccepted();
    };
    QVERIFY(press());
    QVERIFY(s.tft.bottomrowlit[0]);
    owner.buttonsEnabled = false;
    QVERIFY(!press()); // passed on to the page
    // The key stays lit because the refused press changed nothing.
    QVERIFY(s.tft.bottomrowlit[0]);
  }
};
KZM1_TEST(TftscreenTouchTest)
#include "tftscreen_touch_test.moc"
