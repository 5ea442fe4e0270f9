/*
 * Checks how qzlistbox turns a tab-separated line into cells with addLine and back into a line
 * with getline, with the column count set before any row.
 */
#include "foundation/qzlistbox.h"
#include "support/test_registry.h"

#include <QTest>
#include <stdexcept>

class QzlistboxTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void addLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    // Tabs split the fields: a field ended by a tab is trimmed, while the last field and a line
    // without a tab are kept as they are; missing cells read as empty, and a closing tab adds no
    // cell.
    QTest::newRow("three fields") << QStringLiteral("Main\tL\t3") << QStringList{"Main", "L", "3"};
    QTest::newRow("no tab: whole line, untrimmed")
        << QStringLiteral(" Main 1 ") << QStringList{" Main 1 ", "", ""};
    QTest::newRow("tab-ended fields trimmed, last not")
        << QStringLiteral("a\t Alt \tx ") << QStringList{"a", "Alt", "x "};
    QTest::newRow("leading tab") << QStringLiteral("\tb") << QStringList{"", "b", ""};
    QTest::newRow("two tabs: empty cell") << QStringLiteral("a\t\tc") << QStringList{"a", "", "c"};
    QTest::newRow("tab at the end adds no cell")
        << QStringLiteral("a\tb\t") << QStringList{"a", "b", ""};
    QTest::newRow("empty line") << QString() << QStringList{"", "", ""};
  }
  void addLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    kzm1::qzlistbox list;
    list.setColumnCount(3);
    // A row already present shows that addLine appends, so the parsed line is read from row 1.
    list.addRow(QStringLiteral("before"));
    list.addLine(line);
    QCOMPARE(list.listCount(), 2);
    QStringList actual;
    for (int c = 0; c < 3; ++c) actual << list.cell(1, c);
    QCOMPARE(actual, cells);
  }

  void getlineRoundTrip() {
    kzm1::qzlistbox list;
    list.setColumnCount(3);
    list.addRow(QStringList{"Main", "L", "3"});
    list.addRow(QStringList{"", "with\ttab", ""});
    // getline joins every column with tabs, empty cells included.
    QCOMPARE(list.getline(0), QStringLiteral("Main\tL\t3"));
    QCOMPARE(list.getline(1), QStringLiteral("\twith\ttab\t"));
    list.addLine(list.getline(0));
    QCOMPARE(list.getline(2), list.getline(0));
    // A tab inside a cell splits on the way back.
    list.addLine(list.getline(1));
    QCOMPARE(list.cell(3, 1), QStringLiteral("with"));
    QCOMPARE(list.cell(3, 2), QStringLiteral("tab"));
    // Row 4 is one past the last row.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.getline(4));
  }

  // Fields beyond the columns stay out of sight and out of getline.
  void extraFields() {
    kzm1::qzlistbox list;
    list.setColumnCount(2);
    list.addLine(QStringLiteral("a\tb\tc\td"));
    QCOMPARE(list.getline(0), QStringLiteral("a\tb"));
    // Fields past the column count are still stored, here the fourth at column 3.
    QCOMPARE(list.cell(0, 3), QStringLiteral("d"));
  }
};
KZM1_TEST(QzlistboxTest)
#include "qzlistbox_test.moc"
