// The Cues page: the routing bytes both ways, the matrix press (with the
// refusal of column 3 for two 7.1 inputs), the unit's answer on the keys,
// the send button before and after an answer, the page's layout, the cue
// presets through the settings file, and the upload after presses.

#include "editors/cues_editor.h"
#include "editors_fixture.h"
#include "form/check_box.h"
#include "form/tab_panel.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

constexpr const char* const* kRows = CuesEditor::kRows;

// Keys named "row column", e.g. "q1 3".
CueKeys keysOf(const QStringList& names) {
  CueKeys lit{};
  for (const QString& n : names) {
    const QStringList parts = n.split(QLatin1Char(' '));
    const int row = int(std::find_if(kRows, kRows + 6,
                                     [&](const char* r) { return parts[0] == QLatin1String(r); }) -
                        kRows);
    lit.at(size_t(row)).at(parts[1].toUInt()) = true;
  }
  return lit;
}

// The lights of the page's matrix.
CueKeys shownKeys(const EditorsRig& rig) {
  CueKeys lit{};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) lit[r][c] = rig.get<qzkey>(kRows[r], c)->lit;
  return lit;
}

QByteArray routingMessage(const QByteArray& routing) { return frame7d(0x32, routing); }

void showCues(EditorsRig& rig) {
  rig.main->TabPanel1()->setValue(Main::kCues);
  rig.clearSends();
}

} // namespace

class CuesEditorTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Row r of the matrix is byte r, member c bit c: the rows in byte order
  // are sls, q1, q2, q3, hp, slsin, whatever order the page shows them in.
  void routingCodec_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QByteArray>("routing");
    QTest::newRow("none") << QStringList() << hex("000000000000");
    QTest::newRow("one per row") << QStringList{"sls 0", "q1 1", "q2 2", "q3 3", "hp 4", "slsin 5"}
                                 << hex("010204081020");
    QTest::newRow("mixed") << QStringList{"sls 0", "sls 4", "q1 1",    "q3 3",
                                          "hp 1",  "hp 2",  "slsin 0", "slsin 5"}
                           << hex("110200080621");
    QTest::newRow("input row alone") << QStringList{"slsin 2", "slsin 3"} << hex("00000000000c");
    QTest::newRow("whole row") << QStringList{"q2 0", "q2 1", "q2 2", "q2 3", "q2 4", "q2 5"}
                               << hex("00003f000000");
  }
  void routingCodec() {
    QFETCH(QStringList, keys);
    QFETCH(QByteArray, routing);
    QCOMPARE(routingBytes(keysOf(keys)), routing);
    QVERIFY(routingKeys(routing) == keysOf(keys));
  }

  // Bits 6 and 7 have no key; a routing short of six rows leaves the rest unlit.
  void routingDecodeIgnoresWhatHasNoKey() {
    QVERIFY(routingKeys(hex("c1ff40800000")) ==
            keysOf({"sls 0", "q1 0", "q1 1", "q1 2", "q1 3", "q1 4", "q1 5"}));
    QCOMPARE(routingBytes(routingKeys(hex("c1ff40800000"))), hex("013f00000000"));
    QVERIFY(routingKeys(hex("20")) == keysOf({"sls 5"}));
  }

  // A press toggles one key and sends the whole routing from the keys,
  // without a send label; the routing becomes the one of record too.
  void matrixPress() {
    EditorsRig rig;
    showCues(rig);
    rig.link.midi7d.cmdstring = "earlier";
    qzkey* key = rig.get<qzkey>("q1", 1);
    clickKey(key);
    QVERIFY(key->lit);
    clickKey(rig.get<qzkey>("slsin", 5));
    clickKey(key);
    QVERIFY(!key->lit);
    QCOMPARE(rig.traffic.sent, QByteArrayList({routingMessage(hex("000200000000")),
                                               routingMessage(hex("000200000020")),
                                               routingMessage(hex("000000000020"))}));
    QCOMPARE(rig.traffic.labels, QByteArrayList({"earlier", "earlier", "earlier"}));
    QCOMPARE(rig.main->s_cues, hex("000000000020"));
    QCOMPARE(rig.main->cueroute, hex("000000000020"));
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  // A row the unit type hides follows answers and goes out with every send.
  void hiddenRowCounts() {
    EditorsRig rig;
    rig.main->Setvorta1(1);
    showCues(rig);
    QVERIFY(!rig.main->form().isShown(rig.get<qzkey>("hp", 2)));
    rig.answer(0x44, hex("000000000404"));
    QVERIFY(rig.get<qzkey>("hp", 2)->lit);
    clickKey(rig.get<qzkey>("slsin", 0));
    QCOMPARE(rig.traffic.sent, QByteArrayList{routingMessage(hex("000000000405"))});
  }

  // With "Two 7.1 Inputs" ticked, column 3 of the rows sls to q3 is refused:
  // the key goes unlit, the message shows, and the routing is sent all the same.
  void cue3Refusal_data() {
    QTest::addColumn<bool>("twoInputs");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("litBefore");
    QTest::addColumn<bool>("litAfter");
    QTest::addColumn<bool>("refused");
    QTest::newRow("q2, lit") << true << "q2" << 3 << true << false << true;
    QTest::newRow("q2, unlit") << true << "q2" << 3 << false << false << true;
    QTest::newRow("sls") << true << "sls" << 3 << false << false << true;
    QTest::newRow("q3") << true << "q3" << 3 << true << false << true;
    QTest::newRow("hp toggles") << true << "hp" << 3 << false << true << false;
    QTest::newRow("slsin toggles") << true << "slsin" << 3 << true << false << false;
    QTest::newRow("other column") << true << "q2" << 2 << false << true << false;
    QTest::newRow("box unticked") << false << "q2" << 3 << false << true << false;
  }
  void cue3Refusal() {
    QFETCH(bool, twoInputs);
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(bool, litBefore);
    QFETCH(bool, litAfter);
    QFETCH(bool, refused);
    EditorsRig rig;
    rig.get<CheckBox>("cb2x71")->setValue(twoInputs);
    showCues(rig);
    qzkey* key = rig.get<qzkey>(row.toLatin1().constData(), column);
    key->setlit(litBefore);
    clickKey(key);
    QCOMPARE(key->lit, litAfter);
    QCOMPARE(rig.dialogs->messages,
             refused ? QStringList{"No Cue 3 input When configured for 2x7.1 inputs"}
                     : QStringList());
    QCOMPARE(rig.traffic.sent, QByteArrayList{routingMessage(routingBytes(shownKeys(rig)))});
  }

  // The unit's answer lights exactly the keys of its bits 0 to 5; cueroute
  // keeps the bytes as received, the page's routing what the keys show, so
  // "Send to KZM-1" sends the unit's routing back, not the start-up one.
  void answerAndSendButton() {
    EditorsRig rig;
    showCues(rig);
    auto* send = rig.get<QPushButton>("ksend");
    QCOMPARE(send->text(), QStringLiteral("Send to KZM-1"));
    QTest::mouseClick(send, Qt::LeftButton);
    QCOMPARE(rig.traffic.sent, QByteArrayList{routingMessage(hex("010204081020"))});
    QVERIFY(shownKeys(rig) == CueKeys{}); // no key lit at start
    rig.clearSends();

    rig.answer(0x44, hex("4182040ad03f"));
    QVERIFY(shownKeys(rig) == routingKeys(hex("0102040a103f")));
    QCOMPARE(rig.main->cueroute, hex("4182040ad03f"));
    QCOMPARE(rig.main->s_cues, hex("0102040a103f"));
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QTest::mouseClick(send, Qt::LeftButton);
    QCOMPARE(rig.traffic.sent, QByteArrayList{routingMessage(hex("0102040a103f"))});
  }

  // The layout: rows level with their labels (slsin on top), captions from
  // column 1 of the name lists, an empty name for a row a list lacks, and
  // ql(4) named only while the cue-output list has five rows.
  void layout() {
    EditorsRig rig;
    rig.main->Setvorta1(0);
    rig.list("lb_cues").setCell(3, 1, QStringLiteral("Booth"));
    rig.list("lb_cues").setCell(4, 1, QStringLiteral("Phones"));
    rig.list("lb_qin").setCell(1, 1, QStringLiteral("Mic"));
    rig.list("lb_input").removeRow(5);
    showCues(rig);
    Form& form = rig.main->form();
    for (int r = 0; r < 5; ++r) {
      QCOMPARE(form.windowGeometry(rig.get<qzkey>("ql", r)).top(), 110 + 50 * r);
      QCOMPARE(form.windowGeometry(rig.get<qzkey>(kRows[r], 2)).top(), 110 + 50 * r);
    }
    QCOMPARE(form.windowGeometry(rig.get<qzkey>("slsin", 4)).top(), 60);
    QCOMPARE(rig.get<qzkey>("ql", 3)->caption, QStringLiteral("Booth"));
    QCOMPARE(rig.get<qzkey>("ql", 4)->caption, QStringLiteral("Phones"));
    const QStringList columns{"Link", "Q1 I/P", "Mic", "Q3 I/P", "T/B 1", "T/B 2"};
    for (int c = 0; c < 6; ++c) QCOMPARE(rig.get<qzkey>("hp", c)->caption, columns[c]);
    QCOMPARE(rig.get<qzkey>("slsin", 0)->caption, QStringLiteral("Main in"));
    QCOMPARE(rig.get<qzkey>("slsin", 5)->caption, QString());
    QCOMPARE(rig.traffic.sent, QByteArrayList()); // the request went before clearSends

    // Four cue outputs: row 3 names q3's label, ql(4) keeps its caption.
    rig.main->Setvorta1(1);
    rig.main->TabPanel1()->setValue(Main::kAuto);
    showCues(rig);
    QCOMPARE(rig.get<qzkey>("ql", 3)->caption, QStringLiteral("H/P"));
    QCOMPARE(rig.get<qzkey>("ql", 4)->caption, QStringLiteral("Phones"));
  }

  // A preset keeps the page's routing (bytes a settings line could not hold
  // raw) and its name; the next run shows the name and recalls the routing.
  void presetsSurviveARestart() {
    QByteArray file;
    const QByteArray routing = hex("0a0d003f0120");
    {
      EditorsRig rig;
      showCues(rig);
      rig.answer(0x44, routing);
      rig.get<qzkey>("kcues", 2)->setlit(true);
      rig.editors->cues.Updcueskey(5, QStringLiteral("Mix A"));
      QCOMPARE(config::getstring("cues5"), QByteArray("0A0D003F0120"));
      QCOMPARE(config::getstring("cuelabel5"), QByteArray("Mix A"));
      QCOMPARE(rig.get<qzkey>("kcues", 5)->caption, QStringLiteral("Mix A"));
      QVERIFY(rig.get<qzkey>("kcues", 2)->lit);
      QVERIFY(!rig.get<qzkey>("kcues", 5)->lit);
      QCOMPARE(rig.traffic.sent, QByteArrayList());
      file = config::fileContent();
    }
    EditorsRig rig(false);
    restoreSettings(file);
    rig.open();
    QCOMPARE(rig.get<qzkey>("kcues", 5)->caption, QStringLiteral("Mix A"));
    QCOMPARE(rig.get<qzkey>("kcues", 4)->caption, QString());
    showCues(rig);
    rig.main->kstate = 40;
    clickKey(rig.get<qzkey>("kcues", 5));
    for (int i = 0; i < 12; ++i) QCOMPARE(rig.get<qzkey>("kcues", i)->lit, i == 5);
    QVERIFY(shownKeys(rig) == routingKeys(routing));
    QCOMPARE(rig.main->s_cues, routing);
    QCOMPARE(rig.main->cueroute, routing);
    QCOMPARE(rig.main->kstate, 40); // only the unit's answer moves a read on
    QCOMPARE(rig.traffic.sent, QByteArrayList{routingMessage(routing)});
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  // Only six bytes, in hex digits of either case, none above 0x3F, recall;
  // anything else is "Not Found" and leaves the page and the unit alone.
  void presetRecall_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("found");
    QTest::newRow("never stored") << QByteArray() << false;
    QTest::newRow("lower case") << QByteArray("0a0d003f0120") << true;
    QTest::newRow("all off") << QByteArray("000000000000") << true;
    QTest::newRow("11 digits") << QByteArray("0A0D003F012") << false;
    QTest::newRow("13 digits") << QByteArray("0A0D003F01200") << false;
    QTest::newRow("7 bytes") << QByteArray("0A0D003F012000") << false;
    QTest::newRow("not hex") << QByteArray("0A0D003F01G0") << false;
    QTest::newRow("blank") << QByteArray(" 0A0D003F012") << false;
    QTest::newRow("bit 6") << QByteArray("0A0D0040012F") << false;
    QTest::newRow("raw bytes") << hex("0a0d003f0120") << false;
  }
  void presetRecall() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, found);
    EditorsRig rig;
    config::putstring("cues7", stored);
    showCues(rig);
    rig.answer(0x44, hex("010000000000"));
    rig.get<qzkey>("kcues", 1)->setlit(true);
    clickKey(rig.get<qzkey>("kcues", 7));
    QVERIFY(rig.get<qzkey>("kcues", 7)->lit);
    QVERIFY(!rig.get<qzkey>("kcues", 1)->lit);
    const QByteArray routing = found ? QByteArray::fromHex(stored) : hex("010000000000");
    QCOMPARE(rig.dialogs->messages, found ? QStringList() : QStringList{"Not Found"});
    QCOMPARE(rig.traffic.sent, found ? QByteArrayList{routingMessage(routing)} : QByteArrayList());
    QCOMPARE(rig.main->s_cues, routing);
    QCOMPARE(rig.main->cueroute, routing);
    QVERIFY(shownKeys(rig) == routingKeys(routing));
  }

  // During a read the unit's routing answer moves the sequence on by one; a
  // preset recalled in the meantime (found or not) is no answer and leaves
  // it where it is, and a read not running is never moved.
  void onlyTheAnswerMovesARead_data() {
    QTest::addColumn<int>("kstate");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("afterPreset");
    QTest::addColumn<int>("afterAnswer");
    QTest::newRow("read, preset found") << 3 << QByteArray("0A0D003F0120") << 3 << 4;
    QTest::newRow("read, preset not found") << 40 << QByteArray() << 40 << 41;
    QTest::newRow("no read") << 2 << QByteArray("0A0D003F0120") << 2 << 2;
  }
  void onlyTheAnswerMovesARead() {
    QFETCH(int, kstate);
    QFETCH(QByteArray, stored);
    QFETCH(int, afterPreset);
    QFETCH(int, afterAnswer);
    EditorsRig rig;
    config::putstring("cues4", stored);
    showCues(rig);
    rig.main->kstate = kstate;
    clickKey(rig.get<qzkey>("kcues", 4));
    QCOMPARE(rig.main->kstate, afterPreset);
    rig.answer(0x44, hex("010204081020"));
    QCOMPARE(rig.main->kstate, afterAnswer);
    QCOMPARE(rig.main->cueroute, hex("010204081020"));
  }

  // The upload after presses carries the routing the keys show.
  void uploadAfterPresses() {
    EditorsRig rig;
    showCues(rig);
    clickKey(rig.get<qzkey>("q2", 4));
    clickKey(rig.get<qzkey>("slsin", 1));
    rig.clearSends();
    rig.link.midi7d.sendflag = 1;
    for (int step = 1; step <= 12; ++step) rig.link.midi7d.chkmidi7d();
    const qsizetype cues = rig.traffic.labels.indexOf("Cues");
    QVERIFY(cues >= 0);
    QCOMPARE(rig.traffic.sent[cues], routingMessage(hex("000010000002")));
  }
};

KZM1_TEST(CuesEditorTest)
#include "cues_editor_test.moc"
