/*
 * Checks the qzsr helpers for hex text, field splitting, half-step number text and command
 * captions, plus the case-blind compares. Each split function returns the first field of its
 * argument and leaves the rest in it, so the data-driven test calls one repeatedly until the text
 * is empty.
 */
#include "foundation/bytes.h"
#include "foundation/qzsr.h"
#include "support/test_registry.h"

#include <QTest>

namespace qzsr = kzm1::qzsr;

namespace {
using SplitFn = QByteArray (*)(QByteArray&);
}
// Registers the function pointer type so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(SplitFn)

class QzsrTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void hex() {
    QCOMPARE(qzsr::byte2hex(0), QByteArray("00"));
    QCOMPARE(qzsr::byte2hex(9), QByteArray("09"));
    QCOMPARE(qzsr::byte2hex(171), QByteArray("AB"));
    QCOMPARE(qzsr::byte2hex(255), QByteArray("FF"));
    const QByteArray message("\xF0\x7D\x7F\x08\xF7");
    // Every byte gives two upper-case digits and a trailing space; the count is clamped to the
    // message, so zero or a negative count gives nothing and 99 gives all five bytes.
    QCOMPARE(qzsr::mb2hex(message, 5), QByteArray("F0 7D 7F 08 F7 "));
    QCOMPARE(qzsr::mb2hex(message, 2), QByteArray("F0 7D "));
    QCOMPARE(qzsr::mb2hex(message, 0), QByteArray());
    QCOMPARE(qzsr::mb2hex(message, -3), QByteArray());
    QCOMPARE(qzsr::mb2hex(message, 99), QByteArray("F0 7D 7F 08 F7 ")); // never past the end
  }

  // Each row cuts the text until it is empty and lists the fields.
  void split_data() {
    QTest::addColumn<SplitFn>("split");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("fields");
    const SplitFn tab = qzsr::splittab;
    // All rows share one loop; "a," yields only "a" because the text is empty once the separator
    // is cut, and empty text never calls the function at all.
    QTest::newRow("tab: trimmed, rest kept")
        << tab << QByteArray("  Main \tL") << QList<QByteArray>{"Main", "L"};
    QTest::newRow("tab: none, untrimmed") << tab << QByteArray(" L ") << QList<QByteArray>{" L "};
    QTest::newRow("tab: empty field")
        << tab << QByteArray("a\t\tc") << QList<QByteArray>{"a", "", "c"};
    QTest::newRow("comma: separator at the end")
        << SplitFn(qzsr::splitcomma) << QByteArray("a,") << QList<QByteArray>{"a"};
    QTest::newRow("colon") << SplitFn(qzsr::splitcolon) << QByteArray("Build: 2024:x")
                           << QList<QByteArray>{"Build", "2024", "x"};
    QTest::newRow("dot") << SplitFn(qzsr::splitdot) << QByteArray("10.0.0.1")
                         << QList<QByteArray>{"10", "0", "0", "1"};
    QTest::newRow("zero") << SplitFn(qzsr::splitzero) << QByteArray("Main\0Alt\0", 9)
                          << QList<QByteArray>{"Main", "Alt"};
    QTest::newRow("space2 keeps blanks")
        << SplitFn(qzsr::splitspace2) << QByteArray("F0  7D") << QList<QByteArray>{"F0", "", "7D"};
    QTest::newRow("space2 leading blank")
        << SplitFn(qzsr::splitspace2) << QByteArray(" F0") << QList<QByteArray>{"", "F0"};
    QTest::newRow("empty text") << tab << QByteArray() << QList<QByteArray>{};
  }
  void split() {
    QFETCH(SplitFn, split);
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, fields);
    QList<QByteArray> actual;
    // guard stops the loop after 20 fields if a split ever failed to shorten the text.
    for (int guard = 0; !text.isEmpty() && guard < 20; ++guard) actual << split(text);
    QCOMPARE(actual, fields);
  }

  // Widget text splits as byte strings do.
  void splitText() {
    QString s = QStringLiteral(" Caf\u00E9 \tx");
    QCOMPARE(qzsr::splittab(s), QStringLiteral("Caf\u00E9"));
    QCOMPARE(s, QStringLiteral("x"));
    QString empty;
    QCOMPARE(qzsr::splitzero(empty), QString());
  }

  void i2str_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<QByteArray>("text");
    // The values follow i / 2 - 7 with one decimal and no zero before the point: 13 gives -0.5,
    // written "-.5", and INT32_MIN gives -1073741824 - 7.
    QTest::newRow("0") << 0 << QByteArray("-7.0");
    QTest::newRow("13") << 13 << QByteArray("-.5");
    QTest::newRow("14") << 14 << QByteArray(".0");
    QTest::newRow("15") << 15 << QByteArray(".5");
    QTest::newRow("20") << 20 << QByteArray("3.0");
    QTest::newRow("-1") << -1 << QByteArray("-7.5");
    QTest::newRow("min") << int(INT32_MIN) << QByteArray("-1073741831.0");
  }
  void i2str() {
    QFETCH(int, i);
    QFETCH(QByteArray, text);
    QCOMPARE(qzsr::i2str(i), text);
  }

  void cmd2caption() {
    QCOMPARE(qzsr::cmd2caption(1), QByteArray("[]"));
    QCOMPARE(qzsr::cmd2caption(133), QByteArray("M. In"));
    QCOMPARE(qzsr::cmd2caption(143), QByteArray("v"));
    QCOMPARE(qzsr::cmd2caption(7), QByteArray("???"));
    QCOMPARE(qzsr::cmd2caption(-1), QByteArray("???"));
  }

  void noCase() {
    QVERIFY(kzm1::equalsNoCase("Minport", "MINPORT"));
    // Bytes above 0x7F also match their other case here.
    QVERIFY(kzm1::equalsNoCase("\xE9t\xE9", "\xC9T\xC9"));
    QVERIFY(!kzm1::equalsNoCase("a", "ab"));
    // The result is the position of the match, here 1.
    QCOMPARE(kzm1::indexOfNoCase("x*qzdev", "*QZdev"), 1);
  }
};
KZM1_TEST(QzsrTest)
#include "qzsr_test.moc"
