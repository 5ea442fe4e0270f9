// The network link's bytes: the units' discovery answers, the traffic log's
// line of a datagram, and the dotted address texts the Set IP page sends.

#include "link/dotted_address.h"
#include "link/udp_datagram.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;

class UdpDatagramTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // The answer tag is matched after trimming blanks and without regard to case. Build date and
  // serial are the text after the first colon of their field. The serial keeps at most ten bytes,
  // and its hex form gives each byte in uppercase without leading zeros, followed by a blank.
  void discoveryAnswer_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("isAnswer");
    QTest::addColumn<QByteArrayList>("fields"); // device, build date, name, format, raw, hex

    QTest::newRow("whole answer") << QByteArray(
                                         "*QZdev,KZM-1,Build:2024-01-02,Studio,Multi,SN:0123456789")
                                  << true
                                  << QByteArrayList{"KZM-1",      "2024-01-02",
                                                    "Studio",     "Multi",
                                                    "0123456789", "30 31 32 33 34 35 36 37 38 39 "};
    QTest::newRow("tag with blanks, other case; serial cut at ten")
        << QByteArray(" *qzDEV ,Dev,b:d,Name,Fmt,s:ABCDEFGHIJKL") << true
        << QByteArrayList{"Dev", "d",          "Name",
                          "Fmt", "ABCDEFGHIJ", "41 42 43 44 45 46 47 48 49 4A "};
    // The explicit length is needed because the text holds a zero byte. The 30 bytes include the
    // literal's closing zero, giving eleven serial bytes of which ten are kept. The commas inside
    // the serial are not treated as field separators.
    QTest::newRow("serial bytes: commas kept, no leading zeros")
        << QByteArray("*QZdev,D,x:1,N,F,p:\x01,\x0a\xff\x00:,,,,", 30) << true
        << QByteArrayList{"D",
                          "1",
                          "N",
                          "F",
                          QByteArray("\x01,\x0a\xff\x00:,,,,", 10),
                          "1 2C A FF 0 3A 2C 2C 2C 2C "};
    QTest::newRow("short serial uses the bytes it has")
        << QByteArray("*QZdev,D,x:1,N,F,s:AB") << true
        << QByteArrayList{"D", "1", "N", "F", "AB", "41 42 "};
    // A field without a colon yields an empty value, not the whole field.
    QTest::newRow("no colons: no build date, no serial")
        << QByteArray("*QZdev,D,2024,N,F,serial") << true
        << QByteArrayList{"D", "", "N", "F", "", ""};
    QTest::newRow("fewer fields stay empty")
        << QByteArray("*QZdev,D") << true << QByteArrayList{"D", "", "", "", "", ""};
    QTest::newRow("tag alone") << QByteArray("*QZdev") << true
                               << QByteArrayList{"", "", "", "", "", ""};
    // The tag must match the whole first field, so a longer tag is no answer.
    QTest::newRow("another tag") << QByteArray("*QZdevX,D,x:1,N,F,s:AB") << false
                                 << QByteArrayList{};
    QTest::newRow("the request itself") << QByteArray("@QZdev") << false << QByteArrayList{};
    QTest::newRow("empty") << QByteArray() << false << QByteArrayList{};
  }
  void discoveryAnswer() {
    QFETCH(QByteArray, datagram);
    QFETCH(bool, isAnswer);
    QFETCH(QByteArrayList, fields);
    const std::optional<DiscoveryAnswer> a = parseDiscoveryAnswer(datagram);
    QCOMPARE(a.has_value(), isAnswer);
    if (!a) return;
    QCOMPARE((QByteArrayList{a->device, a->buildDate, a->unitName, a->format, a->serialRaw,
                             a->serialHex}),
             fields);
  }

  // The address is prefixed with no separator. A datagram starting with P2 in either case is shown
  // as "P2 " followed by each later byte as two uppercase hex digits and a blank. Any other
  // datagram is shown as it is. Only the first 256 bytes are shown, followed by "..." when more
  // follow.
  void logLine_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("P2 in hex") << QByteArray("P2\x01\xff") << QByteArray("192.0.2.5P2 01 FF ");
    QTest::newRow("p2 in other case") << QByteArray("p2\x0a") << QByteArray("192.0.2.5P2 0A ");
    QTest::newRow("P2 alone") << QByteArray("P2") << QByteArray("192.0.2.5P2 ");
    // A single P is too short to be the P2 tag, so it is shown unchanged.
    QTest::newRow("one byte P") << QByteArray("P") << QByteArray("192.0.2.5P");
    QTest::newRow("anything else unchanged")
        << QByteArray("*QZdev,D") << QByteArray("192.0.2.5*QZdev,D");
    QTest::newRow("256 bytes shown whole")
        << QByteArray(256, 'a') << QByteArray("192.0.2.5" + QByteArray(256, 'a'));
    // 65507 bytes is the largest UDP payload over IPv4.
    QTest::newRow("a longer datagram: its first 256 bytes")
        << QByteArray(65507, 'a') << QByteArray("192.0.2.5" + QByteArray(256, 'a') + "...");
    // The first 256 bytes are P2 and 254 data bytes, hence 254 copies of "01 " before the "...".
    QTest::newRow("a longer P2 datagram: its first 256 bytes")
        << QByteArray("P2" + QByteArray(300, '\x01'))
        << QByteArray("192.0.2.5P2 " + QByteArray("01 ").repeated(254) + "...");
  }
  void logLine() {
    QFETCH(QByteArray, datagram);
    QFETCH(QByteArray, line);
    QCOMPARE(udpLogLine("192.0.2.5", datagram), line);
  }

  // refusedPart is the 1-based number of the first refused part, 0 when the text is accepted.
  // bytes stays empty on refusal. refusedText is the part's text without surrounding blanks.
  // Missing parts count as 0, and anything after the fourth part is ignored.
  void dottedAddress_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes"); // when accepted
    QTest::addColumn<int>("refusedPart");  // 0: accepted
    QTest::addColumn<QByteArray>("refusedText");

    // Each part becomes one byte: 192, 0, 2, 10 give C0 00 02 0A.
    QTest::newRow("address") << QByteArray("192.0.2.10") << QByteArray::fromHex("C000020A") << 0
                             << QByteArray();
    QTest::newRow("two parts, the rest 0")
        << QByteArray("10.1") << QByteArray::fromHex("0A010000") << 0 << QByteArray();
    QTest::newRow("a dot at the end")
        << QByteArray("10.1.") << QByteArray::fromHex("0A010000") << 0 << QByteArray();
    QTest::newRow("five parts: the fifth ignored")
        << QByteArray("1.2.3.4.5") << QByteArray::fromHex("01020304") << 0 << QByteArray();
    QTest::newRow("text after a fourth dot ignored")
        << QByteArray("1.2.3.4.x") << QByteArray::fromHex("01020304") << 0 << QByteArray();
    // Leading zeros are read as decimal, so 010 is 0x0A, not 8.
    QTest::newRow("design text, leading zeros")
        << QByteArray("000.000.000.010") << QByteArray::fromHex("0000000A") << 0 << QByteArray();
    QTest::newRow("blanks around parts")
        << QByteArray(" 10 . 1 .2.3 ") << QByteArray::fromHex("0A010203") << 0 << QByteArray();
    QTest::newRow("above 255") << QByteArray("192.0.2.300") << QByteArray() << 4
                               << QByteArray("300");
    // A number too large for any integer is refused like 300, not wrapped into range.
    QTest::newRow("very long number") << QByteArray("1.2.3.99999999999999999999") << QByteArray()
                                      << 4 << QByteArray("99999999999999999999");
    QTest::newRow("empty part") << QByteArray("10..1") << QByteArray() << 2 << QByteArray();
    // A part of blanks only is refused with empty text, the same as an empty part.
    QTest::newRow("blank part") << QByteArray("10. .1") << QByteArray() << 2 << QByteArray();
    QTest::newRow("empty text") << QByteArray("") << QByteArray() << 1 << QByteArray();
    QTest::newRow("negative") << QByteArray("1.-2.3.4") << QByteArray() << 2 << QByteArray("-2");
    QTest::newRow("plus sign") << QByteArray("+1.2.3.4") << QByteArray() << 1 << QByteArray("+1");
    QTest::newRow("hex") << QByteArray("1.2.0x3.4") << QByteArray() << 3 << QByteArray("0x3");
    QTest::newRow("letters after digits")
        << QByteArray("1.2.3.4a") << QByteArray() << 4 << QByteArray("4a");
    // A blank between digits refuses the part, and its text keeps the inner blank.
    QTest::newRow("blank inside") << QByteArray("1.2 5.3.4") << QByteArray() << 2
                                  << QByteArray("2 5");
  }
  // All three fields are compared even on refusal, so a refused text must leave bytes empty.
  void dottedAddress() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, refusedPart);
    QFETCH(QByteArray, refusedText);
    const DottedBytes d = dottedBytes(text);
    QCOMPARE(d.refusedPart, refusedPart);
    QCOMPARE(d.bytes, bytes);
    QCOMPARE(d.refusedText, refusedText);
  }
};
KZM1_TEST(UdpDatagramTest)
#include "udp_datagram_test.moc"
