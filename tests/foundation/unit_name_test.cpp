// Names on their way to the unit: 7-bit, one byte per character, converted
// one code point at a time and only then cut.

#include "foundation/unit_name.h"
#include "support/test_registry.h"

#include <QTest>

using kzm1::unitName;

class UnitNameTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Width -1 leaves the name uncut; any other width cuts only after dropping and converting, so
  // dropped controls free room and each converted character takes one byte.
  void convert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("ascii kept") << QStringLiteral(" Main L/S ~!") << -1
                                << QByteArray(" Main L/S ~!");
    QTest::newRow("latin-1") << QStringLiteral("Caf\u00e9 \u00c4\u00df") << -1
                             << QByteArray("Caf? ??");
    QTest::newRow("no-break space") << QStringLiteral("A\u00a0B") << -1 << QByteArray("A?B");
    QTest::newRow("C1 control") << QStringLiteral("A\u0085B") << -1 << QByteArray("A?B");
    QTest::newRow("beyond latin-1")
        << QStringLiteral("\u03a9\u20ac\u65e5") << -1 << QByteArray("???");
    // One code point beyond the basic plane is one character: one "?".
    QTest::newRow("surrogate pair") << QStringLiteral("L\U0001F50AR") << -1 << QByteArray("L?R");
    // A lone surrogate also counts as one character and gives one "?".
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x' << -1 << QByteArray("?x");
    // The literal is split so that the hex escape ends after \x01 and "f" is not read as a hex
    // digit; the explicit 10 counts every character, DEL included.
    QTest::newRow("controls dropped") << QString::fromLatin1("\tL\r\ne\x01"
                                                             "ft\x1f\x7f",
                                                             10)
                                      << -1 << QByteArray("Left");
    QTest::newRow("NUL dropped") << QString(QChar(0)) + u'A' << -1 << QByteArray("A");
    QTest::newRow("cut") << QStringLiteral("LeftFront") << 7 << QByteArray("LeftFro");
    QTest::newRow("short stays") << QStringLiteral("L") << 3 << QByteArray("L");
    QTest::newRow("cut after dropping")
        << QStringLiteral("\t\tAb\ncdefgh") << 7 << QByteArray("Abcdefg");
    // The code point beyond the basic plane and the é each become one "?", leaving five places for
    // "abcde".
    QTest::newRow("cut after converting")
        << QStringLiteral("\U0001F50A\u00e9abcdef") << 7 << QByteArray("??abcde");
    QTest::newRow("width 0") << QStringLiteral("Left") << 0 << QByteArray();
    QTest::newRow("empty") << QString() << 7 << QByteArray();
  }
  void convert() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, name);
    const QByteArray sent = unitName(text, width);
    QCOMPARE(sent, name);
    // Whatever the input, every byte sent lies between space and tilde.
    for (const char c : sent) QVERIFY(uint8_t(c) >= 0x20 && uint8_t(c) < 0x7F);
  }
};
KZM1_TEST(UnitNameTest)
#include "unit_name_test.moc"
