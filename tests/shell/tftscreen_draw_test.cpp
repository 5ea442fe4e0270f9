// The picture, checked by a few pixels per element at sizes 10 and 15, and by
// the texts the drawing puts down (where and in which colour).

#include "foundation/error_policy.h"
#include "screen_fixture.h"
#include "shell/screen_canvas.h"
#include "shell/tftscreen.h"
#include "support/test_registry.h"

#include <QFontInfo>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace screentest;

namespace {
// Adds the single "ms" column with rows for meter sizes 10 and 15. The _data functions of the
// tests that vary only the size share it, and each of those tests fetches "ms" to build its
// Screen.
void addSizes() {
  QTest::addColumn<int>("ms");
  QTest::newRow("size 10") << 10;
  QTest::newRow("size 15") << 15;
}
// Masks off the alpha byte, so a failure message shows only the red, green and blue digits in hex.
// For example, an opaque black 0xFF000000 prints as "0".
QString hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16); }
} // namespace

// Compares one pixel and, on failure, names the point and both colours in hex. The macro reads the
// pixel twice and repeats its arguments, so image, x and y must have no side effects.
#define QCOMPARE_PIXEL(image, x, y, colour)                                                        \
  QVERIFY2((image).pixel(x, y) == (colour),                                                        \
           qPrintable(QStringLiteral("(%1, %2) is %3, not %4")                                     \
                          .arg(x)                                                                  \
                          .arg(y)                                                                  \
                          .arg(hex((image).pixel(x, y)), hex(colour))))

// Each test builds its own Screen at a meter size and checks either single pixels of the rendered
// image or the texts the drawing put down, so no test depends on another's state.
class TftscreenDrawTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // At size 10 the centres step by 38 from 30. At size 15 they step by 57 from 45, which is the
  // size-10 list times 1.5. The marks step by about 27 at size 10 and about 40.7 at size 15, so
  // they do not scale as evenly as the centres.
  void scaleMarks_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<int>>("centres");
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("10") << 10 << QList<int>{30, 68, 106, 144, 182, 220, 258, 296}
                        << QList<int>{40, 67, 94, 121, 148, 175, 202, 230};
    QTest::newRow("15") << 15 << QList<int>{45, 102, 159, 216, 273, 330, 387, 444}
                        << QList<int>{60, 100, 141, 182, 222, 263, 304, 345};
  }
  // Reads metercenter and metermark straight from the screen without rendering. Later tests place
  // their probes on metercenter, so a change here moves their pixels too.
  void scaleMarks() {
    QFETCH(int, ms);
    QFETCH(QList<int>, centres);
    QFETCH(QList<int>, marks);
    Screen s(ms);
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(s.tft.metercenter(i), centres[i]);
      QCOMPARE(s.tft.metermark(i), marks[i]);
    }
  }

  void backgroundAndMeterBacks_data() { addSizes(); }
  // S scales a layout coordinate to the Screen's meter size. At size 10 S(n) is n, as the raw
  // coordinates in the size-10 tests show, so the same probes serve both rows.
  void backgroundAndMeterBacks() {
    QFETCH(int, ms);
    Screen s(ms);
    const auto S = [&](int n) { return s.tft.S(n); };
    const QImage img = s.render();
    // The image is the widget's size, so the probe at the last pixel lands on the bottom band.
    QCOMPARE(img.size(), s.tft.size());
    QCOMPARE_PIXEL(img, S(5), S(5), kBlack);    // header band
    QCOMPARE_PIXEL(img, S(10), S(235), kGrey);  // main area
    QCOMPARE_PIXEL(img, S(305), S(150), kGrey); // between meters and boxes
    QCOMPARE_PIXEL(img, S(5), S(265), kBlack);  // bottom band
    QCOMPARE_PIXEL(img, img.width() - 1, img.height() - 1, kBlack);
    // Every meter's centre is black at S(60) although no level was set, so the meter backs are
    // drawn even with no bar.
    for (int i = 0; i < 8; ++i) QCOMPARE_PIXEL(img, s.tft.metercenter(i), S(60), kBlack);
    // Exact edges are checked only at size 15. Column 39 + 12 - 1 = 50 is the back's last black
    // column, with grey at 38 and 51 outside it. Row 54 + 297 - 1 = 350 is its last row, and y 352
    // is already grey.
    if (ms == 15) {
      // Meter 0's back: x 39, y 54, 12 x 297.
      QCOMPARE_PIXEL(img, 39, 200, kBlack);
      QCOMPARE_PIXEL(img, 50, 200, kBlack);
      QCOMPARE_PIXEL(img, 38, 200, kGrey);
      QCOMPARE_PIXEL(img, 51, 200, kGrey);
      QCOMPARE_PIXEL(img, 45, 55, kBlack);
      QCOMPARE_PIXEL(img, 45, 349, kBlack);
      QCOMPARE_PIXEL(img, 45, 352, kGrey);
    }
  }

  // At size 10 a level-20 bar is all green from y 110 down to 228 and five pixels wide (x 28 to
  // 32). Level 21 adds yellow that reaches y 105 and paints over the green at y 109. Level 32 adds
  // red up to y 38. At size 15 the bar is 7 pixels wide (x 42 to 48) and ends at y 345.
  void meterBars_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("colour");
    // Meter channel 0 stands at position 0.
    QTest::newRow("10: level 0, no bar") << 10 << 0 << QPoint(30, 228) << uint(kBlack);
    QTest::newRow("10: 20 green bottom") << 10 << 20 << QPoint(30, 228) << uint(kGreen);
    QTest::newRow("10: 20 green top") << 10 << 20 << QPoint(30, 110) << uint(kGreen);
    QTest::newRow("10: 20 above") << 10 << 20 << QPoint(30, 107) << uint(kBlack);
    QTest::newRow("10: 20 left edge") << 10 << 20 << QPoint(28, 180) << uint(kGreen);
    QTest::newRow("10: 20 right edge") << 10 << 20 << QPoint(32, 180) << uint(kGreen);
    QTest::newRow("10: 20 beside") << 10 << 20 << QPoint(33, 180) << uint(kBlack);
    QTest::newRow("10: 21 yellow") << 10 << 21 << QPoint(30, 105) << uint(kYellow);
    QTest::newRow("10: 21 yellow over green") << 10 << 21 << QPoint(30, 109) << uint(kYellow);
    QTest::newRow("10: 21 green") << 10 << 21 << QPoint(30, 115) << uint(kGreen);
    QTest::newRow("10: 21 above") << 10 << 21 << QPoint(30, 101) << uint(kBlack);
    QTest::newRow("10: 32 red") << 10 << 32 << QPoint(30, 40) << uint(kRed);
    QTest::newRow("10: 32 yellow") << 10 << 32 << QPoint(30, 60) << uint(kYellow);
    QTest::newRow("10: 32 green") << 10 << 32 << QPoint(30, 200) << uint(kGreen);
    QTest::newRow("10: 32 red top") << 10 << 32 << QPoint(30, 38) << uint(kRed);
    QTest::newRow("15: 32 red") << 15 << 32 << QPoint(45, 60) << uint(kRed);
    QTest::newRow("15: 32 yellow") << 15 << 32 << QPoint(45, 100) << uint(kYellow);
    QTest::newRow("15: 32 green") << 15 << 32 << QPoint(45, 300) << uint(kGreen);
    QTest::newRow("15: lower end") << 15 << 32 << QPoint(45, 345) << uint(kGreen);
    QTest::newRow("15: below the end") << 15 << 32 << QPoint(45, 349) << uint(kBlack);
    QTest::newRow("15: width 7, left") << 15 << 32 << QPoint(42, 300) << uint(kGreen);
    QTest::newRow("15: width 7, right") << 15 << 32 << QPoint(48, 300) << uint(kGreen);
    QTest::newRow("15: beside") << 15 << 32 << QPoint(49, 300) << uint(kBlack);
  }
  // Only channel 0 is set, and channel 0 stands at position 0, so every probe sits on
  // metercenter(0): 30 at size 10 and 45 at size 15.
  void meterBars() {
    QFETCH(int, ms);
    QFETCH(int, level);
    QFETCH(QPoint, at);
    QFETCH(uint, colour);
    Screen s(ms);
    s.tft.updatemeters(0, level);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, at.x(), at.y(), QRgb(colour));
  }

  // The peak counts down the meter. Peak 0 is near the top (y 60 at size 15), and peak 50 is at y
  // 140 at size 10 and y 210 = 140 × 1.5 at size 15. In these rows code 24 gives yellow, 12 red
  // and 16 green.
  void peakDots_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("colour");
    QTest::newRow("10: yellow") << 10 << 0 << 50 << 24 << QPoint(30, 140) << uint(kYellow);
    QTest::newRow("10: no mark") << 10 << 0 << 94 << 24 << QPoint(30, 228) << uint(kBlack);
    QTest::newRow("10: unknown code takes the bar's colour")
        << 10 << 10 << 10 << 99 << QPoint(30, 60) << uint(kGreen);
    QTest::newRow("15: red") << 15 << 0 << 50 << 12 << QPoint(45, 210) << uint(kRed);
    QTest::newRow("15: green at the top") << 15 << 0 << 0 << 16 << QPoint(45, 60) << uint(kGreen);
  }
  void peakDots() {
    QFETCH(int, ms);
    QFETCH(int, level);
    QFETCH(int, peak);
    QFETCH(int, code);
    QFETCH(QPoint, at);
    QFETCH(uint, colour);
    Screen s(ms);
    // The level is set before the peak, so the row with code 99 has a bar on the meter when the
    // dot is drawn.
    s.tft.updatemeters(0, level);
    s.tft.updatepeak(0, peak, code);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, at.x(), at.y(), QRgb(colour));
  }

  void meterNamesAndScale_data() { addSizes(); }
  // meterstate is indexed by channel, not by position, so each name's colour follows the channel
  // its position shows. With order 2, position 5 shows C's neighbour channel 1, whose state 2
  // reads as blue. Positions 0 and 7 show channels 0 and 7, whose state 1 reads as bright green.
  // State 0 reads as orange.
  void meterNamesAndScale() {
    QFETCH(int, ms);
    Screen s(ms);
    s.tft.updatemeterorder(2);
    s.tft.meterstate = {1, 2, 0, 0, 0, 0, 0, 1}; // by channel
    const auto texts = s.texts();
    // Names first, left to right, in the order's channels, coloured by state.
    const QStringList names{"L", "C", "R", "Ls", "Rs", "Lx", "Rx", "LFE"};
    const QList<QRgb> colours{kBrightGreen, kOrange, kOrange, kOrange,
                              kOrange,      kBlue,   kOrange, kBrightGreen};
    for (int i = 0; i < 8; ++i) {
      const DrawnText& t = texts.at(size_t(i));
      QCOMPARE(t.text, names[i]);
      QCOMPARE(t.colour, colours[i]);
      QCOMPARE(t.y, s.tft.S(31));
      QCOMPARE(t.size, s.tft.S(14));
      // Each name starts left of its meter's centre and within two text heights of it, so a name
      // is drawn centred over its meter.
      QVERIFY(t.x < s.tft.metercenter(i) && s.tft.metercenter(i) < t.x + 2 * s.tft.S(14));
    }
    // Then the scale, white, between each pair of meters.
    const DrawnText& clip = texts.at(8);
    QCOMPARE(clip.text, QString("Clip"));
    QCOMPARE(clip.colour, kWhite);
    QCOMPARE(clip.y, ms == 10 ? 45 : 67);
    const DrawnText& lowest = texts.at(8 + 31);
    QCOMPARE(lowest.text, QString("-60"));
    QCOMPARE(lowest.y, ms == 10 ? 235 : 352);
  }

  // Each row gives the page number, the message number and the A/B flag, then the three header
  // texts. Page 6 draws "invalid" and leaves one error with the owner.
  void header_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("ab");
    QTest::addColumn<QStringList>("texts"); // page, A/B, message
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("after open") << 0 << 0 << true << QStringList{"Meters", "A", "KZM-1+Vorta"}
                                << QStringList{};
    QTest::newRow("page 5, B") << 5 << 1 << false << QStringList{"Cues Mute/Gain", "B", "No Vorta"}
                               << QStringList{};
    QTest::newRow("message 2 alone")
        << 0 << 2 << true << QStringList{"Meters", "A", "Page Key to Exit"} << QStringList{};
    QTest::newRow("page 6") << 6 << 0 << true << QStringList{"invalid", "A", "KZM-1+Vorta"}
                            << QStringList{"Invalid F8user 6"};
  }
  // Always drawn at size 15, so the page text's fixed (15, 22) and size 24 need no S. The
  // ScriptedOwner answers the screen's queries and collects its errors. getKZMname is asked only
  // for message numbers below 2. In the row for message 2, "Page Key to Exit" is drawn instead.
  void header() {
    QFETCH(int, page);
    QFETCH(int, message);
    QFETCH(bool, ab);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, errors);
    Screen s(15);
    ScriptedOwner owner(s.tft);
    s.tft.updatepage(page);
    s.tft.updatemessage(message);
    s.tft.abflag = ab;
    const auto drawn = s.texts();
    const DrawnText* pageText = find(drawn, texts[0]);
    QVERIFY(pageText);
    QCOMPARE(QPoint(pageText->x, pageText->y), QPoint(15, 22));
    QCOMPARE(pageText->size, 24);
    QCOMPARE(pageText->colour, kWhite); // left by the level scale
    const DrawnText* abText = find(drawn, texts[1]);
    // The A/B letter must lie within 12 pixels of x 360, and the message must start right of it,
    // all on the header line y 22.
    QVERIFY(abText && abText->y == 22 && qAbs(abText->x - 360) < 12);
    const DrawnText* msg = find(drawn, texts[2]);
    QVERIFY(msg && msg->y == 22 && msg->x > 360 && msg->colour == kWhite);
    QCOMPARE(owner.asked.contains("getKZMname"), message < 2);
    QCOMPARE(owner.errors, errors);
  }

  void inputBoxes_data() { addSizes(); }
  // Inputs 1 and 4 are lit. Box i is probed at S(26 + 18i + 9), so at size 10 box 4 is probed at y
  // 107. The white frame spans S(26) to S(26) + S(108) - 1, which is six boxes of 18.
  void inputBoxes() {
    QFETCH(int, ms);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    const auto S = [&](int n) { return s.tft.S(n); };
    s.tft.updateinputs(1, true);
    s.tft.updateinputs(4, true);
    const QImage img = s.render();
    for (int i = 0; i < 6; ++i)
      QCOMPARE_PIXEL(img, S(316), S(26 + 18 * i + 9), (i == 1 || i == 4) ? kGreen : kBlack);
    QCOMPARE_PIXEL(img, S(313), S(80), kWhite); // frame around all six
    QCOMPARE_PIXEL(img, S(340), S(26), kWhite);
    QCOMPARE_PIXEL(img, S(340), S(26) + S(108) - 1, kWhite);
    QCOMPARE_PIXEL(img, S(312), S(80), kGrey);
    const auto drawn = s.texts();
    const DrawnText* in4 = find(drawn, "in4");
    QVERIFY(in4);
    // The label's baseline is the box's top, plus half the box height, plus 5/12 of the text size.
    // At size 10 that is 98 + 9 + 50 / 12 = 98 + 9 + 4 = 111.
    QCOMPARE(in4->y, S(26 + 72) + S(18) / 2 + 5 * S(10) / 12);
    QCOMPARE(in4->colour, kWhite);
    QVERIFY(anyPixel(img, QRect(S(320), S(98), S(26), S(18)), kWhite, 64)); // its name shows
  }

  // fifth is the code for the fifth cue output. 0 leaves four boxes, and 48 adds a fifth.
  void cueOutputBoxes_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("fifth");
    QTest::newRow("10, four") << 10 << 0;
    QTest::newRow("10, five") << 10 << 48;
    QTest::newRow("15, four") << 15 << 0;
    QTest::newRow("15, five") << 15 << 48;
  }
  // In these rows codes 48, 56, 40 and 32 give green, blue, red and black. With five boxes each
  // box is 16 tall instead of 18, so the column is 80 tall instead of 72. At size 10 its last
  // white row is 227 instead of 219.
  void cueOutputBoxes() {
    QFETCH(int, ms);
    QFETCH(int, fifth);
    Screen s(ms);
    const auto S = [&](int n) { return s.tft.S(n); };
    const QList<int> codes{48, 56, 40, 32, fifth};
    for (int i = 0; i < 5; ++i) s.tft.updateqouts(i, codes[i]);
    const QList<QRgb> colours{kGreen, kBlue, kRed, kBlack, kGreen};
    const int boxes = fifth ? 5 : 4, hb = fifth ? 16 : 18;
    const QImage img = s.render();
    for (int i = 0; i < boxes; ++i) QCOMPARE_PIXEL(img, S(316), S(148 + hb * i + 3), colours[i]);
    const int bottom = S(148) + S(hb * boxes) - 1;
    QCOMPARE_PIXEL(img, S(340), bottom, kWhite);
    QCOMPARE_PIXEL(img, S(340), bottom + 1, kGrey);
    // With four boxes, the place a fifth would take is grey. At size 10 that is y 224.
    if (!fifth) QCOMPARE_PIXEL(img, S(316), S(148 + 72 + 4), kGrey);
  }

  // Keys 0 to 4 form the first line and keys 5 to 7 the second. Labels are the texts of size S(14)
  // drawn below S(240). States 1 and 2 read as green and blue in these rows. Unlit bank-B user
  // keys are grey. On page 1 keys 6 and 7 are crossed: key 6 shows spk7 and key 7 shows spk6.
  void softKeys_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("bankB");
    QTest::addColumn<QList<uint>>("colours"); // keys 0 to 7
    QTest::addColumn<QStringList>("labels");
    const uint k = kBlack, g = kGreen, b = kBlue, y = kGrey;
    // Keys 0 and 5 are lit in every row.
    QTest::newRow("page 0, bank A")
        << 10 << 0 << false << QList<uint>{g, k, k, k, k, g, k, k}
        << QStringList{"u0A", "u1A", "u2A", "u3A", "u4A", "u5A", "u6A", "u7A"};
    QTest::newRow("page 0, bank B")
        << 15 << 0 << true << QList<uint>{g, y, y, y, y, g, y, y}
        << QStringList{"u0B", "u1B", "u2B", "u3B", "u4B", "u5B", "u6B", "u7B"};
    QTest::newRow("page 1, crossed keys")
        << 10 << 1 << true << QList<uint>{b, g, k, k, k, k, g, b}
        << QStringList{"spk0", "spk1", "spk2", "spk3", "spk4", "spk5", "spk7", "spk6"};
    QTest::newRow("page 2") << 15 << 2 << false << QList<uint>{k, g, k, k, k, k, k, b}
                            << QStringList{"in0", "in1", "in2", "in3", "in4", "in5", "Exit", "Sum"};
    QTest::newRow("page 3") << 10 << 3 << false << QList<uint>{g, k, k, k, k, g, k, k}
                            << QStringList{"Mic", "Mute", "+48v", "Ph.Rev",
                                           "<-",  "Line", "PFL",  "->"};
    QTest::newRow("page 5, four outputs, bank B")
        << 15 << 5 << true << QList<uint>{g, k, k, k, k, g, y, y}
        << QStringList{"q0", "q1", "q2", "", "q3", "u5B", "u6B", "u7B"};
    QTest::newRow("page 9") << 10 << 9 << false << QList<uint>{g, k, k, k, k, g, k, k}
                            << QStringList{"", "", "", "", "", "", "", ""};
  }
  // Sets every state the pages read before the single render: bottom-row keys 0 and 5, meter
  // states for both speaker banks, speaker bank 1, input 1 and the input sum. Each row then shows
  // which of these its page picks up.
  void softKeys() {
    QFETCH(int, ms);
    QFETCH(int, page);
    QFETCH(bool, bankB);
    QFETCH(QList<uint>, colours);
    QFETCH(QStringList, labels);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    const auto S = [&](int n) { return s.tft.S(n); };
    s.tft.updatepage(page);
    s.tft.updateubank(bankB);
    s.tft.updatebottomrow(0, true);
    s.tft.updatebottomrow(5, true);
    s.tft.meterstate = {0, 1, 0, 0, 0, 0, 2, 1};
    s.tft.meterstatex = {2, 1, 0, 0, 0, 0, 0, 0};
    s.tft.updatespeakerbank(1);
    s.tft.updateinputs(1, true);
    s.tft.updateinputsum(true);
    const QImage img = s.render();
    for (int i = 0; i < 8; ++i) {
      const int r = i / 5, q = i % 5;
      // Second-line keys take double steps. Key 6 has r 1 and q 1, giving x = S(32 + 82 × 1 × 2) =
      // S(196) and y = S(257). Each probe sits 4 across and 2 down inside the key.
      const int x = S(32 + 82 * q * (r + 1)), y = S(242 + 15 * r);
      QCOMPARE_PIXEL(img, x + S(4), y + S(2), QRgb(colours[i]));
    }
    const auto drawn = s.texts();
    QStringList got;
    for (const auto& t : drawn)
      if (t.size == S(14) && t.y > S(240)) got << t.text;
    QCOMPARE(got, labels);
  }

  // The probes use softKeys' corner offsets at size 10: key 0 at (32 + 4, 242 + 2) and key 6 at
  // (196 + 4, 257 + 2).
  void speakerBankBeyondOneIsMuted() {
    Screen s(10);
    s.tft.updatepage(4);
    s.tft.meterstate.fill(1);
    s.tft.updatespeakerbank(2);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, 36, 244, kBlack);  // key 0: bank 2 reads as state 0
    QCOMPARE_PIXEL(img, 200, 259, kGreen); // key 6 still follows channel 7
  }

  void menuTitleReplacesKeys_data() { addSizes(); }
  // Key 0 was lit, yet its corner is black once menu page 3 is set, and the bank-A user labels are
  // not asked for. The title's baseline is S(242) plus half of S(28) + 2 × S(28) / 3. At size 10
  // that is 242 + (28 + 18) / 2 = 265.
  void menuTitleReplacesKeys() {
    QFETCH(int, ms);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    s.tft.updatebottomrow(0, true);
    s.tft.updatempage(3);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, s.tft.S(36), s.tft.S(244), kBlack);
    const auto drawn = s.texts();
    const DrawnText* title = find(drawn, "Cue Sends");
    QVERIFY(title);
    QCOMPARE(title->size, s.tft.S(28));
    QCOMPARE(title->y, s.tft.S(242) + (s.tft.S(28) + 2 * s.tft.S(28) / 3) / 2);
    QVERIFY(!owner.asked.contains("getuserlables0A"));
  }

  // The mute/cal number picks the colour of the SPL reading: 0 and 4 give bright green, 1 and 2
  // give red, and 3 gives orange.
  void splBox_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("mutecal");
    QTest::addColumn<uint>("colour");
    QTest::newRow("10, none") << 10 << 0 << uint(kBrightGreen);
    QTest::newRow("10, mute") << 10 << 2 << uint(kRed);
    QTest::newRow("15, hard mute") << 15 << 1 << uint(kRed);
    QTest::newRow("15, dim") << 15 << 3 << uint(kOrange);
    QTest::newRow("15, solo") << 15 << 4 << uint(kBrightGreen);
  }
  void splBox() {
    QFETCH(int, ms);
    QFETCH(int, mutecal);
    QFETCH(uint, colour);
    Screen s(ms);
    const auto S = [&](int n) { return s.tft.S(n); };
    s.tft.updatespl(85);
    // Indicator type 1 is the mute/cal indicator, following the column comment in
    // indicatorBoxes_data.
    s.tft.updateindicators(1, mutecal);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, S(372), S(35), kBlack);
    QCOMPARE_PIXEL(img, S(420), S(26), kWhite);
    QCOMPARE_PIXEL(img, S(420), S(26) + S(60) - 1, kWhite);
    QVERIFY(anyPixel(img, QRect(S(390), S(40), S(52), S(30)), QRgb(colour)));
    const auto drawn = s.texts();
    const DrawnText* number = find(drawn, "85");
    // "85" is drawn at size S(40) on baseline S(70) and starts within two text heights left of
    // S(442). "SPL" starts at S(444) and stays bright green whatever the mute/cal number.
    QVERIFY(number && number->y == S(70) && number->size == S(40));
    QCOMPARE(number->colour, QRgb(colour));
    QVERIFY(number->x < S(442) && number->x > S(442) - S(40) * 2);
    const DrawnText* label = find(drawn, "SPL");
    QVERIFY(label && label->x == S(444) && label->colour == kBrightGreen);
  }

  // The numbers are one per indicator type 0 to 5, and defaultMono is written into the screen
  // before the render. Right after open, listen 0 shows "in4", one of the owner's input labels,
  // because inputs 1 and 4 are lit.
  void indicatorBoxes_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<int>>("numbers"); // listen, mute/cal, mono, talkback, spare, rec/play
    QTest::addColumn<int>("defaultMono");
    QTest::addColumn<QList<uint>>("colours");
    QTest::addColumn<QStringList>("texts");
    const uint k = kBlack, g = kGreen, b = kBlue, r = kRed, m = kMagenta;
    QTest::newRow("after open") << 10 << QList<int>{0, 0, 0, 0, 0, 0} << 0
                                << QList<uint>{g, g, m, k, k, k}
                                << QStringList{"in4", "Main", "", "", "", ""};
    QTest::newRow("all on") << 15 << QList<int>{3, 2, 9, 1, 2, 1} << 32
                            << QList<uint>{b, r, k, b, g, g}
                            << QStringList{"L/B 1&2", "Mute", "Atmos", "T/B 1", "Insert", "Play"};
    QTest::newRow("sum, record") << 10 << QList<int>{6, 4, 1, 3, 4, 3} << 0
                                 << QList<uint>{g, r, m, b, g, r}
                                 << QStringList{"Sum",     "Solo",  "Mono",
                                                "T/B 1&2", "BassX", "Record"};
    // Numbers the tables lack draw no text, in the colours their number gives.
    QTest::newRow("beyond the tables")
        << 15 << QList<int>{9, 5, 0, 4, 5, 4} << 0 << QList<uint>{b, r, m, b, g, g}
        << QStringList{"", "", "", "", "", ""};
  }
  void indicatorBoxes() {
    QFETCH(int, ms);
    QFETCH(QList<int>, numbers);
    QFETCH(int, defaultMono);
    QFETCH(QList<uint>, colours);
    QFETCH(QStringList, texts);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    const auto S = [&](int n) { return s.tft.S(n); };
    s.tft.updateinputs(1, true);
    s.tft.updateinputs(4, true);
    for (int type = 0; type < 6; ++type) s.tft.updateindicators(type, numbers[type]);
    s.tft.defaultmono = defaultMono;
    const QImage img = s.render();
    for (int i = 0; i < 6; ++i) {
      // Boxes stand in two columns 59 apart and three rows 36 apart. Indicator 3 is at x S(425), y
      // S(136). Each box is probed inside its corner for the fill and on its left edge for the
      // outline.
      const int x = S(366 + 59 * (i % 2)), y = S(100 + 36 * (i / 2));
      QCOMPARE_PIXEL(img, x + S(5), y + S(3), QRgb(colours[i]));
      QCOMPARE_PIXEL(img, x, y + S(10), kWhite); // outline
    }
    const auto drawn = s.texts();
    QStringList got;
    for (const auto& t : drawn)
      if (t.size == S(14) && t.x > S(355) && t.y > S(100) && t.y < S(200)) got << t.text;
    QCOMPARE(got, texts);
    // Numbers past the tables leave no error with the owner, unlike an unknown page or adjust
    // label.
    QVERIFY(owner.errors.isEmpty());
  }

  // At size 10, speaker set 3 lights box 1 (x 366 + 59, y 100) green. Menu page 17 draws no "Main"
  // text, and neither call leaves an error.
  void speakerSetAndMenuBeyondTables() {
    Screen s(10);
    ScriptedOwner owner(s.tft);
    s.tft.updatespeaker(3);
    s.tft.updatempage(17);
    const auto drawn = s.texts();
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, 366 + 59 + 5, 103, kGreen);
    QVERIFY(!find(drawn, "Main"));
    QVERIFY(owner.errors.isEmpty());
  }

  void adjustPopup_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("hidden") << 10 << false << 24 << 0 << QString() << QStringList{};
    QTest::newRow("Cue1 -6") << 10 << true << 1 << -6 << "Cue1 -6 dB" << QStringList{};
    QTest::newRow("last label") << 15 << true << 23 << 0 << "U-Sur 0 dB" << QStringList{};
    QTest::newRow("past the labels")
        << 15 << true << 24 << 0 << "??? 0 dB" << QStringList{"Invalid adjust lable! [24]"};
    QTest::newRow("label -1") << 10 << true << -1 << 3 << "??? 3 dB"
                              << QStringList{"Invalid adjust lable! [-1]"};
  }
  // The popup's fill and frame are probed at (S(362), S(211)) and (S(400), S(208)); when hidden,
  // both show the grey background. The text's baseline is S(208) + S(26) / 2 + 5 × S(14) / 12,
  // which at size 10 is 208 + 13 + 5 = 226.
  void adjustPopup() {
    QFETCH(int, ms);
    QFETCH(bool, on);
    QFETCH(int, label);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QStringList, errors);
    Screen s(ms);
    ScriptedOwner owner(s.tft);
    const auto S = [&](int n) { return s.tft.S(n); };
    s.tft.adjust(on, label, value);
    const QImage img = s.render();
    QCOMPARE_PIXEL(img, S(362), S(211), on ? kGreen : kGrey);
    QCOMPARE_PIXEL(img, S(400), S(208), on ? kWhite : kGrey);
    QCOMPARE(owner.errors, errors);
    const auto drawn = s.texts();
    if (on) {
      const DrawnText* t = find(drawn, text);
      QVERIFY(t);
      QCOMPARE(t->y, S(208) + S(26) / 2 + 5 * S(14) / 12);
    } else {
      // When hidden, no drawn text ends in " dB".
      for (const auto& t : drawn) QVERIFY(!t.text.endsWith(" dB"));
    }
  }

  // One size-10 render asks the owner in a fixed order: the name once, six input labels, four
  // cue-output labels, then bank A's eight user labels.
  void queriesWhilePainting() {
    Screen s(10);
    ScriptedOwner owner(s.tft);
    s.render();
    QStringList expected{"getKZMname"};
    for (int i = 0; i < 6; ++i) expected << QString("getinputlables%1").arg(i);
    for (int i = 0; i < 4; ++i) expected << QString("getQoutLables%1").arg(i);
    for (int i = 0; i < 8; ++i) expected << QString("getuserlables%1A").arg(i);
    QCOMPARE(owner.asked, expected);
  }

  void unansweredQueriesAndLatin1Names() {
    // Without an owner the queries go unanswered, yet "KZM-1+" and "Main" are still drawn.
    Screen s(10);
    // No owner: every label is empty and painting goes on.
    auto drawn = s.texts();
    QVERIFY(find(drawn, "KZM-1+"));
    QVERIFY(find(drawn, "Main"));
    // The handler answers every input-label query with bytes, which the screen reads as Latin-1,
    // so 0xE9 shows as é.
    s.tft.setEventHandler("getinputlables",
                          [](const QVariantList&) -> QVariant { return QByteArray("St\xE9r"); });
    drawn = s.texts();
    QVERIFY(find(drawn, QString::fromUtf8("St\u00E9r")));
  }

  // An error while painting ends the paint, not the handler that asked for
  // it: it never unwinds through Qt's painting.
  void errorStopsAtThePaint() {
    // The name handler throws during grab(). grab() still returns, so the line after it in the
    // guarded block runs and sets handlerWentOn.
    Screen s(10);
    s.tft.setEventHandler(
        "getKZMname", [](const QVariantList&) -> QVariant { throw std::runtime_error("no name"); });
    bool handlerWentOn = false;
    kzm1::guarded([&] {
      s.tft.grab();
      handlerWentOn = true;
    });
    QVERIFY(handlerWentOn);
  }

  void crispAtDevicePixelRatio2() {
    Screen s(10);
    s.tft.updatemeters(0, 20);
    // At ratio 2 the 480 × 272 size-10 screen becomes 960 × 544. Logical x 28 to 32 covers device
    // x 56 to 65, that is 2 × 28 to 2 × 33 - 1.
    const QImage img = s.render(2);
    QCOMPARE(img.size(), QSize(960, 544));
    // The bar (x 28 to 32) covers whole device pixels 56 to 65.
    QCOMPARE_PIXEL(img, 56, 400, kGreen);
    QCOMPARE_PIXEL(img, 65, 400, kGreen);
    QCOMPARE_PIXEL(img, 55, 400, kBlack);
    QCOMPARE_PIXEL(img, 66, 400, kBlack);
    // A one-pixel outline is two sharp device pixels.
    QCOMPARE_PIXEL(img, 626, 160, kWhite);
    QCOMPARE_PIXEL(img, 627, 160, kWhite);
    QCOMPARE_PIXEL(img, 628, 160, kBlack);
    QCOMPARE_PIXEL(img, 625, 160, kGrey);
  }

  // The kept pictures and layouts land where the direct drawing does, at
  // most one colour step apart on a smoothed edge, on the first paint and on
  // the next from what was kept; at a ratio whose pixels lie off the grid no
  // picture is made.
  void keptPicturesMatchTheDirectDrawing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("ratio 1") << 1.0 << true;
    QTest::newRow("ratio 2") << 2.0 << true;
    QTest::newRow("ratio 1.5") << 1.5 << false;
  }
  // The same strokes are painted three times into a 240 × 120 image scaled by the ratio: with no
  // cache, into an empty cache, and again from the filled cache. The second and third images must
  // be equal. The cached paint may differ from the direct one by at most 1 in any colour channel.
  void keptPicturesMatchTheDirectDrawing() {
    QFETCH(qreal, ratio);
    QFETCH(bool, pictures);
    const auto paint = [ratio](kzm1::ScreenCache* cache) {
      QImage image(QSize(240, 120) * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      image.fill(kGrey);
      QPainter painter(&image);
      kzm1::ScreenCanvas g(painter, nullptr, cache);
      g.setColor(kBlue);
      g.fillRoundRect(3, 4, 51, 26, 7);
      g.setColor(kWhite);
      g.drawRoundRect(3, 4, 51, 26, 7);
      g.setPenSize(2);
      g.drawRoundRect(60, 4, 40, 30, 15);
      g.setColor(kRed);
      g.fillOval(110, 5, 9, 9);
      g.setTextSize(14);
      g.drawString(QStringLiteral("Clip"), 10, 60);
      g.setColor(kBrightGreen);
      g.setTextSize(70); // drawn as outlines
      g.drawString(QStringLiteral("85"), 120, 110);
      return image;
    };
    const QImage direct = paint(nullptr);
    kzm1::ScreenCache cache;
    const QImage first = paint(&cache);
    // A non-zero picture count must match the row: none at ratio 1.5.
    QCOMPARE(cache.pictures() > 0, pictures);
    const QImage again = paint(&cache);
    QCOMPARE(again, first);
    int apart = 0;
    for (int y = 0; y < direct.height(); ++y)
      for (int x = 0; x < direct.width(); ++x) {
        const QRgb a = direct.pixel(x, y), b = first.pixel(x, y);
        apart = std::max({apart, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    QVERIFY2(apart <= 1, qPrintable(QStringLiteral("%1 steps apart").arg(apart)));
  }

  // Setting the size the screen has already (each entry to the Meters page
  // does) keeps what the paints made; a new size drops it.
  void keptPicturesLastUntilTheSizeChanges() {
    // Setting the current size 10 again leaves the picture and layout counts and the image
    // unchanged, and the render after it adds no pictures. Size 15 empties both counts.
    Screen s(10);
    const QImage first = s.render();
    const qsizetype pictures = s.tft.cache().pictures(), layouts = s.tft.cache().layouts();
    QVERIFY(pictures > 0);
    QVERIFY(layouts > 0);
    s.tft.setmetersize(10);
    QCOMPARE(s.tft.cache().pictures(), pictures);
    QCOMPARE(s.tft.cache().layouts(), layouts);
    QCOMPARE(s.render(), first);
    QCOMPARE(s.tft.cache().pictures(), pictures);
    s.tft.setmetersize(15);
    QCOMPARE(s.tft.cache().pictures(), 0);
    QCOMPARE(s.tft.cache().layouts(), 0);
  }

  void fontAskedByName() {
    // screenFont asks for the face by name first and lists more families after it. QFontInfo
    // checks that some family resolved on this machine.
    const QFont font = kzm1::screenFont();
    QCOMPARE(font.families().value(0), QString("Taholma"));
    QVERIFY(font.families().size() > 1); // fallbacks where the face is missing
    QVERIFY(!QFontInfo(font).family().isEmpty());
  }
};
KZM1_TEST(TftscreenDrawTest)
#include "tftscreen_draw_test.moc"
