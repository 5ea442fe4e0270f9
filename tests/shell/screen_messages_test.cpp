/*
 * Tests the tftmsg decoders that turn the unit's report payloads into fields of a tftscreen model:
 * meter levels, peaks, the status report, the setup report's meter order, per-meter control
 * changes and GPIO lamp bits. Each test opens a fresh screen, passes a payload through payloadOf
 * into one decoder, then reads back model fields and the count of repaint requests. Data-driven
 * rows write their expectations as "name=value" strings, which the field helper resolves against
 * the model. The setup rows are checked by reading the meter order back as labels.
 */
#include "shell/screen_messages.h"
#include "shell/tftscreen.h"
#include "support/test_registry.h"

#include <QTest>
#include <initializer_list>
#include <map>
#include <utility>

using kzm1::tftscreen;
namespace tftmsg = kzm1::tftmsg;

namespace {

// Each int is narrowed to char, so 255 becomes the byte 0xFF and the decoders see the full
// unsigned range.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(char(v));
  return b;
}

// A 25-byte status report of zeros with some bytes set.
QByteArray status(std::initializer_list<std::pair<int, int>> set, int size = 25) {
  // Every byte not listed stays 0, so each row only names the bytes it is about.
  QByteArray b(size, '\0');
  for (auto [i, v] : set) b[i] = char(v);
  return b;
}

// A model field by name; a trailing number indexes an array ("meterstate7").
int field(const tftscreen& t, const QString& name) {
  // Walks back over trailing digits: for "meterstate7" the cut stops at 10, giving base
  // "meterstate" and index 7. A name without digits gets index 0 and is looked up among the
  // scalars.
  qsizetype cut = name.size();
  while (cut > 0 && name[cut - 1].isDigit()) --cut;
  const QString base = name.left(cut);
  const size_t i = cut < name.size() ? name.mid(cut).toUInt() : 0;
  // The map copies the scalar values at call time, so each lookup reads the model as it stands
  // after the decoder ran.
  const std::map<QString, int> scalars{{"spl", t.spl},
                                       {"spareno", t.spareno},
                                       {"recplayno", t.recplayno},
                                       {"listenno", t.listenno},
                                       {"talkbno", t.talkbno},
                                       {"monobno", t.monobno},
                                       {"mutecalno", t.mutecalno},
                                       {"defaultmono", t.defaultmono},
                                       {"adjuston", t.adjuston},
                                       {"adjustno", t.adjustno},
                                       {"adjustvalue", t.adjustvalue},
                                       {"ubank", t.ubank},
                                       {"screenno", t.screenno},
                                       {"speakerno", t.speakerno},
                                       {"speakerbank", t.speakerbank},
                                       {"inputsum", t.inputsum},
                                       {"abflag", t.abflag},
                                       {"mpage", t.mpage}};
  if (auto it = scalars.find(base); it != scalars.end()) return it->second;
  // Array fields are read with at(), so a bad index in an expectation fails loudly instead of
  // reading past the end.
  if (base == "bottomrowlit") return t.bottomrowlit.at(i);
  if (base == "inputstate") return t.inputstate.at(i);
  if (base == "meterstate") return t.meterstate.at(i);
  if (base == "qoutcl") return t.qoutcl.at(i);
  // A misspelled name aborts the run rather than quietly comparing against some default.
  qFatal("unknown field %s", qPrintable(name));
}

// meterorder holds a channel index for each screen position, so mapping each index through
// meterlabels gives the labels as they read from left to right.
QStringList labelsLeftToRight(const tftscreen& t) {
  QStringList out;
  for (int ch : t.meterorder) out << t.meterlabels.at(size_t(ch));
  return out;
}

} // namespace

class ScreenMessagesTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Fewer than eight bytes leave every level at 0 and request no repaint; bytes past the eighth
  // are dropped; values up to 255 are stored unscaled.
  void meters_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("repaints");
    QTest::newRow("eight levels") << bytes({32, 0, 16, 0, 0, 0, 0, 20})
                                  << QList<int>{32, 0, 16, 0, 0, 0, 0, 20} << 1;
    QTest::newRow("bytes beyond 8 unused")
        << bytes({1, 2, 3, 4, 5, 6, 7, 8, 99}) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 1;
    QTest::newRow("full byte range")
        << bytes({255, 128, 0, 0, 0, 0, 0, 0}) << QList<int>{255, 128, 0, 0, 0, 0, 0, 0} << 1;
    QTest::newRow("7 bytes ignored")
        << bytes({9, 9, 9, 9, 9, 9, 9}) << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("empty ignored") << QByteArray() << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0;
  }
  void meters() {
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, levels);
    QFETCH(int, repaints);
    tftscreen t;
    t.ownOpen();
    tftmsg::Updmeters(t, tftmsg::payloadOf(payload));
    QCOMPARE(QList<int>(t.metervalue.begin(), t.metervalue.end()), levels);
    QCOMPARE(t.repaintRequests(), repaints);
  }

  void peaks() {
    tftscreen t;
    t.ownOpen();
    // 15 bytes: too short for the colour of channel 7, so nothing is taken.
    QByteArray payload = bytes({0, 10, 20, 94, 40, 50, 60, 93, 16, 24, 12, 24, 16, 16, 16});
    tftmsg::Updpeak(t, tftmsg::payloadOf(payload));
    // kNoPeak on channel 1 shows that the short payload left even the peaks untouched.
    QCOMPARE(t.peakvalue[1], tftscreen::kNoPeak);
    QCOMPARE(t.repaintRequests(), 0);

    // The 16th byte completes the layout: bytes 0-7 are peak levels and bytes 8-15 their colour
    // codes.
    payload.append(char(12));
    tftmsg::Updpeak(t, tftmsg::payloadOf(payload));
    QCOMPARE(QList<int>(t.peakvalue.begin(), t.peakvalue.end()),
             (QList<int>{0, 10, 20, 94, 40, 50, 60, 93}));
    // Channel 3 shows no mark, but its colour code is kept all the same.
    QCOMPARE(QList<int>(t.peakcl.begin(), t.peakcl.end()),
             (QList<int>{16, 24, 12, 24, 16, 16, 16, 12}));
    QCOMPARE(t.repaintRequests(), 1);
  }

  // Byte 9 drives the adjust fields: 0 hides them with adjustno -1, and otherwise adjustno is the
  // byte minus one (2 gives 1, 255 gives 254). Byte 10 0x25 is binary 100101, so bits 0 and 2
  // light keys 0 and 2 and bit 5 sets ubank. Byte 11 0xFD gives keys 5-7 from bits 0-2 as 1, 0, 1.
  void statusFields_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("bytes 0-7")
        << status({{0, 85}, {1, 4}, {2, 3}, {3, 6}, {4, 3}, {5, 9}, {6, 32}, {7, 2}})
        << QStringList{"spl=85",    "spareno=4", "recplayno=3",    "listenno=6",
                       "talkbno=3", "monobno=9", "defaultmono=32", "mutecalno=2"};
    QTest::newRow("mono 12 stored as 0") << status({{5, 12}}) << QStringList{"monobno=0"};
    QTest::newRow("adjust label 1")
        << status({{9, 2}}) << QStringList{"adjuston=1", "adjustno=1", "adjustvalue=0"};
    QTest::newRow("adjust hidden") << status({{9, 0}}) << QStringList{"adjuston=0", "adjustno=-1"};
    QTest::newRow("adjust past labels")
        << status({{9, 255}}) << QStringList{"adjuston=1", "adjustno=254"};
    QTest::newRow("keys 0-4 and bank")
        << status({{10, 0x25}})
        << QStringList{"bottomrowlit0=1", "bottomrowlit1=0", "bottomrowlit2=1",
                       "bottomrowlit3=0", "bottomrowlit4=0", "ubank=1"};
    QTest::newRow("bits 6, 7 of byte 10 unused")
        << status({{10, 0xC0}}) << QStringList{"ubank=0", "bottomrowlit0=0"};
    QTest::newRow("keys 5-7") << status({{11, 0xFD}})
                              << QStringList{"bottomrowlit5=1", "bottomrowlit6=0",
                                             "bottomrowlit7=1"};
    // Only six input bits are used: 0xFF lights inputs 0-5 and leaves 6 and 7 at 0.
    QTest::newRow("inputs 0-5") << status({{12, 0xFF}})
                                << QStringList{"inputstate0=1", "inputstate5=1", "inputstate6=0",
                                               "inputstate7=0"};
    QTest::newRow("page, cue outputs, speakers, menu")
        << status({{13, 3},
                   {14, 48},
                   {15, 56},
                   {16, 40},
                   {17, 32},
                   {18, 1},
                   {19, 2},
                   {20, 1},
                   {24, 16}})
        << QStringList{"screenno=3", "qoutcl0=48",  "qoutcl1=56",    "qoutcl2=40", "qoutcl3=32",
                       "qoutcl4=1",  "speakerno=2", "speakerbank=1", "mpage=16"};
    // Byte 21 switches a channel on and byte 22 adds solo. Channel 0 (on only) gives 1, channel 1
    // (both) gives 2, channel 2 (solo only) gives 0, and channel 3 (neither) gives 0.
    QTest::newRow("speaker states 0-6")
        << status({{21, 0x03}, {22, 0x06}})
        << QStringList{"meterstate0=1", "meterstate1=2", "meterstate2=0", "meterstate3=0",
                       "meterstate6=0"};
    // For byte 23, 0x0D is binary 1101: bit 0 turns channel 7 on, bit 1 (solo) is clear so the
    // state is 1, bit 2 sets inputsum, and a set bit 3 means B, stored as abflag 0. In the next
    // row 0x03 clears bit 3, giving abflag 1.
    QTest::newRow("channel 7, sum, B")
        << status({{23, 0x0D}}) << QStringList{"meterstate7=1", "inputsum=1", "abflag=0"};
    QTest::newRow("channel 7 soloed, A")
        << status({{23, 0x03}}) << QStringList{"meterstate7=2", "inputsum=0", "abflag=1"};
    QTest::newRow("solo bit alone mutes")
        << status({{22, 0x7F}, {23, 0x02}}) << QStringList{"meterstate0=0", "meterstate7=0"};
  }
  void statusFields() {
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, expected);
    tftscreen t;
    t.ownOpen();
    // Starting every channel at 1 means a 0 in the results proves the decoder wrote it.
    t.meterstate.fill(1);
    // Updstatus returns true only for a report of 25 bytes or more.
    QVERIFY(tftmsg::Updstatus(t, tftmsg::payloadOf(payload)));
    for (const QString& e : expected) {
      const QStringList kv = e.split('=');
      QVERIFY2(field(t, kv[0]) == kv[1].toInt(),
               qPrintable(e + " got " + QString::number(field(t, kv[0]))));
    }
    // The pop-up's own repaint, then the report's.
    QCOMPARE(t.repaintRequests(), 2);
  }

  // Under eight bytes nothing is taken. From 8 to 24 bytes, only bytes 0-7 are taken and the call
  // returns false. Every call requests one repaint, and a complete report requests a second.
  void statusShort_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("firstPart");
    QTest::addColumn<int>("repaints");
    QTest::newRow("empty") << 0 << false << false << 1;
    QTest::newRow("7 bytes") << 7 << false << false << 1;
    QTest::newRow("8 bytes") << 8 << false << true << 1;
    QTest::newRow("24 bytes") << 24 << false << true << 1;
    QTest::newRow("25 bytes") << 25 << true << true << 2;
    QTest::newRow("longer") << 40 << true << true << 2;
  }
  void statusShort() {
    QFETCH(int, size);
    QFETCH(bool, complete);
    QFETCH(bool, firstPart);
    QFETCH(int, repaints);
    tftscreen t;
    t.ownOpen();
    QByteArray payload(size, '\0');
    for (int i = 0; i < size; ++i)
      payload[i] = char(i == 0 ? 85 : i == 13 ? 2 : i == 10 ? 0x01 : 0);
    QCOMPARE(tftmsg::Updstatus(t, tftmsg::payloadOf(payload)), complete);
    QCOMPARE(t.spl, firstPart ? 85 : 0);
    QCOMPARE(t.screenno, complete ? 2 : 0);
    QCOMPARE(t.bottomrowlit[0], complete);
    QCOMPARE(t.repaintRequests(), repaints);
  }

  // Byte 16 picks the meter order, so the report needs at least 17 bytes. Order 7 leaves the
  // default order L R C LFE Ls Rs Lx Rx, and a 16-byte report is ignored even with 2 at byte 15.
  void setup_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("labels");
    QTest::newRow("order 2") << status({{16, 2}}, 17) << "L C R Ls Rs Lx Rx LFE";
    QTest::newRow("order 3") << status({{16, 3}}, 32) << "L Lx C Rx R Ls Rs LFE";
    QTest::newRow("order 7 keeps the order") << status({{16, 7}}, 17) << "L R C LFE Ls Rs Lx Rx";
    QTest::newRow("16 bytes ignored") << status({{15, 2}}, 16) << "L R C LFE Ls Rs Lx Rx";
  }
  void setup() {
    QFETCH(QByteArray, payload);
    QFETCH(QString, labels);
    tftscreen t;
    t.ownOpen();
    tftmsg::Updsetup(t, tftmsg::payloadOf(payload));
    QCOMPARE(labelsLeftToRight(t).join(' '), labels);
    QCOMPARE(t.repaintRequests(), 0);
  }

  // A repaint is requested only when controller 7 arrives, ending a pass over the meters.
  // Controller 8 lies outside the eight meters and changes nothing.
  void meterControlChanges() {
    tftscreen t;
    t.ownOpen();
    tftmsg::Updmeters2(t, 0, 20);
    QCOMPARE(t.repaintRequests(), 0);
    tftmsg::Updmeters2(t, 7, 5);
    QCOMPARE(t.metervalue[0], 20);
    QCOMPARE(t.metervalue[7], 5);
    QCOMPARE(t.repaintRequests(), 1);
    // A pass through all eight costs one repaint.
    for (uint8_t m = 0; m < 8; ++m) tftmsg::Updmeters2(t, m, 127);
    QCOMPARE(t.repaintRequests(), 2);
    QCOMPARE(t.metervalue[3], 127);
    tftmsg::Updmeters2(t, 8, 1);
    QCOMPARE(t.repaintRequests(), 2);
  }

  void gpio() {
    // Both lists start at -1, so a lamp the decoder never touched can be told apart from one it
    // switched off.
    QList<int> outputs(7, -1), inputs(8, -1);
    const auto led = [&](int k, bool lit) { outputs[k] = lit; };
    const auto led2 = [&](int k, bool lit) { inputs[k] = lit; };

    tftmsg::Setgpio(tftmsg::payloadOf(bytes({0x81})), led, led2);
    QCOMPARE(outputs, QList<int>(7, -1)); // one byte: nothing lit or unlit

    // Only the first byte's low seven bits feed the seven outputs, so 0x81 lights output 0 alone.
    // The second byte 0xFF lights all eight inputs.
    tftmsg::Setgpio(tftmsg::payloadOf(bytes({0x81, 0xFF})), led, led2);
    QCOMPARE(outputs, (QList<int>{1, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(inputs, QList<int>(8, 1));

    // gpindisplay rewrites all eight inputs from one byte: 0x05 lights inputs 0 and 2 and turns
    // off the rest that 0xFF had lit.
    tftmsg::gpindisplay(0x05, led2);
    QCOMPARE(inputs, (QList<int>{1, 0, 1, 0, 0, 0, 0, 0}));
  }
};
KZM1_TEST(ScreenMessagesTest)
#include "screen_messages_test.moc"
