// The Cal page's fill and name strings without the window: which speaker
// stands in which cell with which trim text, what the other pages' lists
// receive, and how an input rename rewrites the input-name strings.

#include "editors/cal_model.h"
#include "foundation/qzsr.h"
#include "support/test_registry.h"

#include <QTest>
#include <array>

using namespace kzm1;

namespace {

const QList<int32_t> kTranslate{0, 6, 2, 7, 1, 4, 5, 3};

// Names joined as the unit sends them: each followed by a NUL.
QByteArray names(int first, int last) {
  QByteArray joined;
  for (int n = first; n <= last; ++n) joined += "n" + QByteArray::number(n) + '\0';
  return joined;
}
const QByteArray kStartUpMain("L\0R\0C\0LFE\0Ls\0Rs\0Lb\0Rb", 22);

// Rows as "cell|cell|...", the text lists likewise.
QStringList shown(const QList<QStringList>& rows) {
  QStringList out;
  for (const QStringList& r : rows) out << r.join(u'|');
  return out;
}

} // namespace

class CalModelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void speakers_data() {
    QTest::addColumn<QByteArray>("joined");
    QTest::addColumn<int>("trimCount"); // 65 Main and Alt, 13 Mini
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("channels"); // lb_names rows 0-7
    QTest::addColumn<QString>("lumex");    // lb_lumex rows from 0

    const QString zeros8 = "0dB|0dB|0dB|0dB|0dB|0dB|0dB|0dB";
    QTest::newRow("first visit, start-up names")
        << kStartUpMain << 65 << 8 << QStringList{"L|Ls|C|Rb|Rs|Lb|R|LFE", zeros8}
        << "L|R|C|LFE|Ls|Rs|Lb|Rb"
        << "";
    // Column 1 is channel 4, which has no name: no trim. "R" (channel 1)
    // stands at column 6, past the count.
    QTest::newRow("Mini, count 2") << QByteArray("L\0R\0", 4) << 13 << 2
                                   << QStringList{"L|||||||", "0dB|||||||"} << "L|R||||||"
                                   << "";
    QTest::newRow("count 12, 16 names") << names(1, 16) << 65 << 12
                                        << QStringList{"n1|n5|n3|n8|n6|n7|n2|n4", zeros8,
                                                       "n9|n10|n11|n12||||", "0dB|0dB|0dB|0dB||||"}
                                        << "n1|n2|n3|n4|n5|n6|n7|n8"
                                        << "n9|n10|n11|n12";
    QTest::newRow("count 20, exactly 16 names")
        << names(1, 16) << 65 << 20
        << QStringList{"n1|n5|n3|n8|n6|n7|n2|n4", zeros8, "n9|n10|n11|n12|n13|n14|n15|n16", zeros8}
        << "n1|n2|n3|n4|n5|n6|n7|n8"
        << "n9|n10|n11|n12|n13|n14|n15|n16";
    // NUL bytes after the last name, as a rename stores them, are names too.
    QTest::newRow("extra NUL names")
        << names(1, 8) + QByteArray(40, '\0') << 65 << 20 << QStringList{"n1|n5|n3|n8|n6|n7|n2|n4",
                                                                         zeros8,
                                                                         "|||||||",
                                                                         "|||||||",
                                                                         "|||||||",
                                                                         "|||||||"}
        << "n1|n2|n3|n4|n5|n6|n7|n8"
        << "|||||||";
    // The Mini trims end at speaker 13: speakers 14 to 16 show no trim.
    QTest::newRow("Mini, count 16")
        << names(1, 16) << 13 << 16
        << QStringList{"n1|n5|n3|n8|n6|n7|n2|n4", zeros8, "n9|n10|n11|n12|n13|n14|n15|n16",
                       "0dB|0dB|0dB|0dB|0dB|||"}
        << "n1|n2|n3|n4|n5|n6|n7|n8"
        << "n9|n10|n11|n12|n13|n14|n15|n16";
    QTest::newRow("count 0: names still copied")
        << kStartUpMain << 65 << 0 << QStringList{"|||||||", "|||||||"} << "L|R|C|LFE|Ls|Rs|Lb|Rb"
        << "";
    QTest::newRow("count above 32")
        << names(1, 40) << 65 << 99 << QStringList{"n1|n5|n3|n8|n6|n7|n2|n4",         zeros8,
                                                   "n9|n10|n11|n12|n13|n14|n15|n16",  zeros8,
                                                   "n17|n18|n19|n20|n21|n22|n23|n24", zeros8,
                                                   "n25|n26|n27|n28|n29|n30|n31|n32", zeros8}
        << "n1|n2|n3|n4|n5|n6|n7|n8"
        << "n9|n10|n11|n12|n13|n14|n15|n16";
  }
  void speakers() {
    QFETCH(QByteArray, joined);
    QFETCH(int, trimCount);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    QFETCH(QString, channels);
    QFETCH(QString, lumex);
    const std::vector<uint8_t> trims(size_t(trimCount), 8);
    const SpeakerFill fill = fillSpeakers(joined, trims, count, kTranslate);
    QCOMPARE(shown(fill.rows), rows);
    QCOMPARE(fill.channelNames.join(u'|'), channels);
    QCOMPARE(fill.lumexNames.join(u'|'), lumex);
  }

  // The trim texts, the same in every row pair.
  void trimTexts() {
    std::array<uint8_t, 65> trims{};
    trims[0] = 0;   // speaker 1, column 0
    trims[8] = 7;   // speaker 9
    trims[16] = 17; // speaker 17
    const SpeakerFill fill = fillSpeakers(names(1, 24), trims, 24, kTranslate);
    QCOMPARE(fill.rows[1][0], QStringLiteral("-4dB"));
    QCOMPARE(fill.rows[3][0], QStringLiteral("-0.5dB"));
    QCOMPARE(fill.rows[5][0], QStringLiteral("4.5dB"));
    QCOMPARE(inputTrimText(0), QStringLiteral("-10dB"));
    QCOMPARE(inputTrimText(30), QStringLiteral("20dB"));
    QCOMPARE(formatTrimText(0), QStringLiteral("0dB"));
    QCOMPARE(formatTrimText(3), QStringLiteral("-1.5dB"));
    QCOMPARE(formatTrimText(24), QStringLiteral("-12dB"));
    QCOMPARE(formatTrimText(200), QStringLiteral("28dB")); // -200 as a signed byte
  }

  // Six inputs, or eight when the unit has eight; a trim under each, named
  // or not.
  void inputs() {
    const QByteArray startUp("Main\0Alt\0St-1\0St-2\0St-3\0St-4\0St-5\0St-6", 38);
    std::array<uint8_t, 14> trims{};
    trims.fill(10);
    trims[7] = 30;
    InputFill six = fillInputs(startUp, 6, trims);
    QCOMPARE(six.names, QStringList({"Main", "Alt", "St-1", "St-2", "St-3", "St-4"}));
    QCOMPARE(six.trims, QStringList(6, "0dB"));
    InputFill eight = fillInputs(QByteArray("a\0b", 3), 8, trims);
    QCOMPARE(eight.names, QStringList({"a", "b", "", "", "", "", "", ""}));
    QCOMPARE(eight.trims.last(), QStringLiteral("20dB"));
  }

  // After an input rename the fill reads the new name in its place and the
  // others as before, whichever way the strings were split.
  void inputRename_data() {
    QTest::addColumn<QByteArray>("input1");
    QTest::addColumn<QByteArray>("input2");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("read");
    QTest::newRow("start-up strings, input 3")
        << QByteArray("Main\0Alt\0St-1\0St-2\0St-3\0St-4\0St-5\0St-6", 38) << QByteArray() << 2
        << "Main|Alt|Mic|St-2|St-3|St-4|St-5|St-6";
    QTest::newRow("as the unit sends them, input 8")
        << QByteArray("a\0b\0c\0d\0e\0f\0", 12) << QByteArray("g\0h\0", 4) << 7
        << "a|b|c|d|e|f|g|Mic";
    QTest::newRow("input 7 of six names")
        << QByteArray("a\0b\0c\0d\0e\0f\0", 12) << QByteArray() << 6 << "a|b|c|d|e|f|Mic|";
    QTest::newRow("no such input")
        << QByteArray("a\0b", 3) << QByteArray("c", 1) << 8 << "a|bc||||||";
  }
  void inputRename() {
    QFETCH(QByteArray, input1);
    QFETCH(QByteArray, input2);
    QFETCH(int, index);
    QFETCH(QString, read);
    replaceInputName(input1, input2, index, "Mic");
    QCOMPARE(fillInputs(input1 + input2, 8, std::array<uint8_t, 14>{}).names.join(u'|'), read);
  }

  // The name area and its 32-byte pieces.
  void namePieces() {
    const QByteArray area = nameArea({"L", "LFE", ""});
    QCOMPARE(area, QByteArray("L\0LFE\0\0", 7));
    QCOMPARE(namePiece(area, 0), area + QByteArray(25, '\0'));
    QCOMPARE(namePiece(area, 3), QByteArray(32, '\0'));
  }
};
KZM1_TEST(CalModelTest)
#include "cal_model_test.moc"
