/*
 * Checks the screen model apart from touch input: the design values a fresh tftscreen holds, the
 * defaults ownOpen fills in, how setmetersize scales the widget, how indicator, solo, mute and
 * adjust calls change state and request repaints, and that bad channel indices throw
 * std::out_of_range. Each test builds its own tftscreen, and most call ownOpen first because the
 * arrays and labels only hold their working values after it.
 */
#include "foundation/error_policy.h"
#include "shell/tftscreen.h"
#include "support/test_registry.h"

#include <QTest>
#include <stdexcept>

using kzm1::tftscreen;

class TftscreenModelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void beforeAndAfterOpen() {
    tftscreen t;
    // The design's values until the control opens.
    QCOMPARE(t.metersize, 1);
    QVERIFY(t.abflag);
    QVERIFY(t.micline.empty());
    QCOMPARE(t.peakvalue[0], 0);

    t.ownOpen();
    // ownOpen replaces the zero peak value with 94 on all eight channels, while qoutcl keeps its
    // last slot at 0.
    QCOMPARE(t.peakvalue, (std::array<int32_t, 8>{94, 94, 94, 94, 94, 94, 94, 94}));
    QCOMPARE(t.qoutcl, (std::array<int32_t, 5>{32, 32, 32, 32, 0}));
    QCOMPARE(t.micline.size(), size_t(8));
    QCOMPARE(t.adjustlables[23], QString("U-Sur "));
    QCOMPARE(t.mpagenames[16], QString("Input Pallet"));
    QCOMPARE(t.monobtxt[8], QString("L<->R"));
    QCOMPARE(t.messagetxt[0], QString("KZM-1+"));
    // meterorder holds indices into meterlabels, so reading the labels through it gives the
    // channels in display order.
    QStringList order;
    for (int ch : t.meterorder) order << t.meterlabels[size_t(ch)];
    QCOMPARE(order.join(' '), QString("L R C LFE Ls Rs Lx Rx"));
  }

  void designFieldsAreProperties() {
    // The form applies the design with setProperty: it stores, nothing more.
    tftscreen t;
    t.ownOpen();
    t.resize(510, 503);
    // setProperty returns true only for a declared Q_PROPERTY, so each check also proves the field
    // is one.
    QVERIFY(t.setProperty("metersize", 1));
    QVERIFY(t.setProperty("adjustvalue", -6));
    QVERIFY(t.setProperty("abflag", false));
    QCOMPARE(t.metersize, 1);
    QCOMPARE(t.adjustvalue, -6);
    QVERIFY(!t.abflag);
    QCOMPARE(t.size(), QSize(510, 503));
    // Neither the property writes nor resize asked for a repaint, and resize set the size
    // directly.
    QCOMPARE(t.repaintRequests(), 0);
    // Pins the exact names and order of the events the screen reports.
    QCOMPARE(t.eventNames(), (QStringList{"getuserlables", "userkeyout", "getspeakerchanels",
                                          "getinputlables", "showerror", "getKZM1type",
                                          "getKZMname", "getButtonEnabled", "getQoutLables"}));
  }

  void setmetersize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("pixels");
    // Pixels are 48 per unit across and 27.2 per unit down, truncated: size 10 gives 480 by 272,
    // and size 1 gives 48 by 27.
    QTest::newRow("S") << 10 << QSize(480, 272);
    QTest::newRow("M") << 15 << QSize(720, 408);
    QTest::newRow("L") << 20 << QSize(960, 544);
    QTest::newRow("XL") << 25 << QSize(1200, 680);
    QTest::newRow("design value") << 1 << QSize(48, 27);
  }
  void setmetersize() {
    QFETCH(int, size);
    QFETCH(QSize, pixels);
    tftscreen t;
    t.setmetersize(size);
    QCOMPARE(t.size(), pixels);
    // setmetersize asks for exactly one repaint.
    QCOMPARE(t.repaintRequests(), 1);
  }

  void indicators_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("numbers"); // listen, mute/cal, mono, talkback, spare, rec/play
    // Type 0 to 5 picks the field in the column comment's order; mono above 9 resets to 0, spare
    // takes any value, and type 6 is ignored.
    QTest::newRow("listen") << 0 << 6 << QList<int>{6, 0, 0, 0, 0, 0};
    QTest::newRow("mute/cal") << 1 << 4 << QList<int>{0, 4, 0, 0, 0, 0};
    QTest::newRow("mono 9") << 2 << 9 << QList<int>{0, 0, 9, 0, 0, 0};
    QTest::newRow("mono 10 is 0") << 2 << 10 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("talkback") << 3 << 3 << QList<int>{0, 0, 0, 3, 0, 0};
    QTest::newRow("spare kept unchecked") << 4 << 200 << QList<int>{0, 0, 0, 0, 200, 0};
    QTest::newRow("rec/play") << 5 << 2 << QList<int>{0, 0, 0, 0, 0, 2};
    QTest::newRow("type 6 changes nothing") << 6 << 1 << QList<int>{0, 0, 0, 0, 0, 0};
  }
  void indicators() {
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QList<int>, numbers);
    tftscreen t;
    t.ownOpen();
    t.updateindicators(type, state);
    QCOMPARE((QList<int>{t.listenno, t.mutecalno, t.monobno, t.talkbno, t.spareno, t.recplayno}),
             numbers);
    // Indicator updates only store the number and never request a repaint.
    QCOMPARE(t.repaintRequests(), 0);
  }

  void soloAndMute_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("afterSolo");
    QTest::addColumn<int>("afterMute");
    // solo swaps on (1) and soloed (2) and leaves muted alone; mute turns muted back on and mutes
    // either other state.
    QTest::newRow("muted") << 0 << 0 << 1;
    QTest::newRow("on") << 1 << 2 << 0;
    QTest::newRow("soloed") << 2 << 1 << 0;
  }
  void soloAndMute() {
    QFETCH(int, before);
    QFETCH(int, afterSolo);
    QFETCH(int, afterMute);
    tftscreen t;
    t.ownOpen();
    t.meterstate[3] = before;
    t.solo(3);
    QCOMPARE(t.meterstate[3], afterSolo);
    // Reset so that mute starts from the same value solo did.
    t.meterstate[3] = before;
    t.mute(3);
    QCOMPARE(t.meterstate[3], afterMute);
    // solo and mute each request one repaint.
    QCOMPARE(t.repaintRequests(), 2);
  }

  void adjustRepaintsAtOnce() {
    tftscreen t;
    t.ownOpen();
    // Unlike the property writes, adjust requests its repaint at once.
    t.adjust(true, 1, -6);
    QVERIFY(t.adjuston);
    QCOMPARE(t.adjustno, 1);
    QCOMPARE(t.adjustvalue, -6);
    QCOMPARE(t.repaintRequests(), 1);
  }

  void indexOutsideArrayIsAnError() {
    tftscreen t;
    t.ownOpen();
    // The channel arrays have eight slots, so 8 and -1 both fall outside and throw rather than
    // being clamped.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.updatemeters(8, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.updatebottomrow(-1, true));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.solo(8));
  }
};
KZM1_TEST(TftscreenModelTest)
#include "tftscreen_model_test.moc"
