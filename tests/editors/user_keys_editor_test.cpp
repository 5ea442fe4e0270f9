// The user keys editor: the key-function name fetch and its bad answers, the
// demo names and the selector refills, the unit's key block, the key send
// and its "??" rule and 7-bit GPO-3 name, the bank and its message, the type
// key, the KZM-2's keys, the key pictures, "Update KZM-1" and the test button.

#include "editors/key_function_lists.h"
#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/check_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

QByteArray keyName(int n, const QByteArray& name) { return QByteArray(1, char(n)) + name + '\0'; }

QString selected(const EditorsRig& rig, int k) { return rig.get<qzpopup>("puser", k)->text(); }

} // namespace

class UserKeysEditorTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // With the link open the fetch asks for name 0, each answer stores its
  // name and asks for the next, and the end marker moves the read on once.
  void keyNameFetch() {
    EditorsRig rig;
    rig.main->fmidiok = true;
    rig.main->user8array[70] = "Old";
    rig.main->kstate = 6;
    rig.editors->getuserkeys();
    QCOMPARE(rig.main->user8array, QList<QByteArray>(101)); // cleared first
    rig.answer(0x34, keyName(0, "Off"));
    rig.answer(0x34, keyName(1, "Mute"));
    rig.answer(0x34, keyName(2, "Dim"));
    QCOMPARE(rig.main->kstate, 6);
    rig.answer(0x34, QByteArray(1, char(127)));
    QCOMPARE(rig.main->kstate, 7);
    QCOMPARE(rig.main->user8array.mid(0, 3), QList<QByteArray>({"Off", "Mute", "Dim"}));
    QCOMPARE(rig.main->user8kmax, 2);
    QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07d7f3400f7"), hex("f07d7f3401f7"),
                                               hex("f07d7f3402f7"), hex("f07d7f3403f7")}));
    QCOMPARE(rig.progress.steps, QList<int32_t>({0, 1, 2}));
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // Odd 0x34 answers: a name without its zero byte ends at the message's
  // end, numbers past the list are skipped while the fetch goes on, and an
  // answer without a number ends the fetch rather than stall the read.
  void keyNameAnswers_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<int>("advance");
    QTest::newRow("name and more") << keyName(4, "Ab") + "zz" << 4 << QByteArray("Ab")
                                   << QByteArrayList{hex("f07d7f3405f7")} << 0;
    QTest::newRow("no zero byte") << QByteArray("\x03"
                                                "Abc")
                                  << 3 << QByteArray("Abc") << QByteArrayList{hex("f07d7f3404f7")}
                                  << 0;
    QTest::newRow("empty name") << QByteArray(1, char(5)) << 5 << QByteArray()
                                << QByteArrayList{hex("f07d7f3406f7")} << 0;
    QTest::newRow("last entry") << keyName(100, "Top") << 100 << QByteArray("Top")
                                << QByteArrayList{hex("f07d7f3465f7")} << 0;
    QTest::newRow("past the list")
        << keyName(105, "Bad") << -1 << QByteArray() << QByteArrayList{hex("f07d7f346af7")} << 0;
    QTest::newRow("126") << keyName(126, "Bad") << -1 << QByteArray()
                         << QByteArrayList{hex("f07d7f347ff7")} << 0;
    QTest::newRow("end marker") << keyName(127, "x") << -1 << QByteArray() << QByteArrayList{} << 1;
    QTest::newRow("no number") << QByteArray() << -1 << QByteArray() << QByteArrayList{} << 1;
  }
  void keyNameAnswers() {
    QFETCH(QByteArray, payload);
    QFETCH(int, entry);
    QFETCH(QByteArray, name);
    QFETCH(QByteArrayList, sent);
    QFETCH(int, advance);
    EditorsRig rig;
    for (QByteArray& e : rig.main->user8array) e = "old";
    rig.main->kstate = 6;
    rig.answer(0x34, payload);
    QCOMPARE(rig.traffic.sent, sent);
    QCOMPARE(rig.main->kstate, 6 + advance);
    QCOMPARE(rig.main->user8array.size(), 101);
    for (int n = 0; n <= 100; ++n)
      QCOMPARE(rig.main->user8array[n], n == entry ? name : QByteArray("old"));
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // Without the link the fetch loads the demo names and says so once, until
  // a fetch with the link; the selectors take the names.
  void demoKeys() {
    EditorsRig rig;
    rig.editors->getuserkeys();
    rig.editors->getuserkeys();
    QCOMPARE(rig.dialogs->messages, QStringList{"No KZM-1 - demokeys loaded "});
    QCOMPARE(rig.main->user8array.mid(0, 54), keylists::demo());
    QCOMPARE(rig.main->user8array.value(54), QByteArray());
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    QCOMPARE(rig.get<qzpopup>("puser", 0)->listCount(), 54);
    QCOMPARE(rig.get<qzpopup>("puser", 13)->listCount(), 54);

    // The selectors show their start functions once the bank is set.
    rig.editors->Setbank();
    const QStringList shown{"Alt I/P",  "T/B 1",    "St 2 I/P", "St 3 I/P",
                            "Main L/S", "St 1 I/P", "I/P Inc",  "Alt L/S"};
    for (int k = 0; k < 8; ++k) QCOMPARE(selected(rig, k), shown[k]);
    QCOMPARE(selected(rig, 15), QStringLiteral("Mute"));
    for (int k : {14, 16, 17}) QCOMPARE(selected(rig, k), QStringLiteral("Off"));

    rig.main->fmidiok = true;
    rig.editors->getuserkeys(); // clears the flag
    rig.main->fmidiok = false;
    rig.editors->getuserkeys();
    QCOMPARE(rig.dialogs->messages.size(), 2);
  }

  // "Read KZM-1": a full read with the link; without it the demo names over
  // what the list holds (no clearing), with its message.
  void readButton() {
    EditorsRig rig;
    rig.main->user8array[60] = "Unit's";
    rig.main->methods().call(QStringLiteral("PushButton1_Action"), nullptr);
    QCOMPARE(rig.dialogs->messages, QStringList{"Midi Not Open loading demo keys"});
    QCOMPARE(rig.main->user8array[53], QByteArray("Insert"));
    QCOMPARE(rig.main->user8array[60], QByteArray("Unit's"));
    QCOMPARE(rig.get<qzpopup>("puser", 2)->listCount(), 55);
    QCOMPARE(rig.main->kstate, 0);
    rig.main->fmidiok = true;
    rig.main->methods().call(QStringLiteral("PushButton1_Action"), nullptr);
    QCOMPARE(rig.main->kstate, 2);
    rig.main->kstate = 40;
    rig.main->methods().call(QStringLiteral("BevelButton1_Action"), nullptr);
    QCOMPARE(rig.main->kstate, 2);
  }

  // The unit's key block: only the bytes the answer holds are taken.
  void keyBlock_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("taken");
    QTest::newRow("whole") << 28 << 28;
    QTest::newRow("long") << 31 << 28;
    QTest::newRow("short") << 12 << 12;
    QTest::newRow("empty") << 0 << 0;
  }
  void keyBlock() {
    QFETCH(int, size);
    QFETCH(int, taken);
    EditorsRig rig;
    rig.main->kstate = 8;
    for (int k = 0; k < 18; ++k)
      rig.get<qzpopup>("puser", k)->func1 = rig.get<qzpopup>("puser", k)->func2 = 99;
    QByteArray block;
    for (int i = 0; i < size; ++i) block += char(i + 1);
    rig.answer(0x04, block);
    QCOMPARE(rig.main->kstate, 9);
    for (int k = 0; k < 10; ++k) {
      QCOMPARE(rig.get<qzpopup>("puser", k)->func1, k < taken ? k + 1 : 99);
      QCOMPARE(rig.get<qzpopup>("puser", k)->func2, 10 + k < taken ? 11 + k : 99);
    }
    for (int k = 0; k < 8; ++k)
      QCOMPARE(rig.get<qzpopup>("puser", 10 + k)->func1, 20 + k < taken ? 21 + k : 99);
    // Received assignments go back out unchanged.
    rig.get<Label>("tkbdversion")->setText(QStringLiteral("5"));
    rig.editors->userKeys.Sendkeys();
    if (size == 28) QCOMPARE(rig.traffic.sent.value(0), frame7d(0x04, block));
  }

  // The keys go out only once a version is known; the GPO-3 name is cut to
  // seven characters.
  void sendkeys() {
    EditorsRig rig;
    rig.get<TextField>("GPO3")->setText(QStringLiteral("Talkback1"));
    rig.editors->userKeys.Sendkeys();
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    rig.get<Label>("tkbdversion")->setText(QStringLiteral("5"));
    rig.get<qzpopup>("puser", 3)->func1 = 12;
    rig.get<qzpopup>("puser", 3)->func2 = 7;
    rig.get<qzpopup>("puser", 17)->func1 = 4;
    rig.editors->userKeys.Sendkeys();
    QByteArray block(28, '\0');
    const int defaults[8] = {23, 28, 25, 26, 19, 24, 5, 20};
    for (int k = 0; k < 8; ++k) block[k] = block[10 + k] = char(defaults[k]);
    block[3] = 12;
    block[13] = 7;
    block[27] = 4;
    QCOMPARE(rig.traffic.sent,
             QByteArrayList({frame7d(0x04, block), frame7d(0x06, QByteArray("Talkbac\0", 8))}));
    QCOMPARE(rig.traffic.labels, QByteArrayList({"User Keys", " GPO3 Name"}));

    // A user's choice sends at once; a refill by code sends nothing.
    rig.clearSends();
    rig.editors->userKeys.loaddemouser();
    QCOMPARE(rig.traffic.sent.size(), 0);
    Q_EMIT rig.get<qzpopup>("puser", 3)->activated(9);
    QCOMPARE(rig.traffic.sent.size(), 2);
    QCOMPARE(uint8_t(rig.traffic.sent[0][4 + 3]), uint8_t(9));
  }

  void bank() {
    EditorsRig rig;
    rig.editors->userKeys.loaddemouser();
    for (int k = 0; k < 18; ++k) {
      rig.get<qzpopup>("puser", k)->func1 = k % 8;
      rig.get<qzpopup>("puser", k)->func2 = 30 + k;
    }
    rig.main->bank = 1;
    rig.editors->Setbank();
    QCOMPARE(rig.get<BevelButton>("kbank")->text(), QStringLiteral("Bank 2"));
    for (int k = 0; k < 18; ++k)
      QCOMPARE(rig.get<qzpopup>("puser", k)->listIndex(), k < 10 ? 30 + k : k % 8);
  }

  // The bank key shows the other bank and tells the unit, with no send label
  // of its own.
  void bankKey() {
    EditorsRig rig;
    rig.editors->userKeys.loaddemouser();
    rig.get<qzpopup>("puser", 2)->func1 = 4;
    rig.get<qzpopup>("puser", 2)->func2 = 6;
    rig.link.midi7d.cmdstring = "earlier";
    QStringList captions;
    QList<int> shown;
    for (int press = 0; press < 2; ++press) {
      rig.main->methods().call(QStringLiteral("kbank_Action"), rig.get<BevelButton>("kbank"));
      captions << rig.get<BevelButton>("kbank")->text();
      shown << rig.get<qzpopup>("puser", 2)->listIndex();
    }
    QCOMPARE(captions, QStringList({"Bank 2", "Bank 1"}));
    QCOMPARE(shown, QList<int>({6, 4}));
    QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07d7f1a01f7"), hex("f07d7f1a00f7")}));
    QCOMPARE(rig.traffic.labels, QByteArrayList({"earlier", "earlier"}));
  }

  // "Update KZM-1": the keys (while a version is known), every name, then
  // the upload of the unit image from its first step. The GPO-3 name goes
  // 7-bit, cut after its conversion.
  void updateButton_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QList<int>>("commands");
    const QList<int> names{0x00, 0x07, 0x01, 0x02, 0x03, 0x09, 0x0C, 0x0D};
    QTest::newRow("version known") << "5" << QList<int>{0x04, 0x06} + names;
    QTest::newRow("no version") << "??" << names;
  }
  void updateButton() {
    QFETCH(QString, version);
    QFETCH(QList<int>, commands);
    EditorsRig rig;
    rig.get<Label>("tkbdversion")->setText(version);
    rig.get<TextField>("GPO3")->setText(QStringLiteral("\u00c9clairage"));
    rig.main->methods().call(QStringLiteral("PushButton2_Action"), nullptr);
    QList<int> sent;
    for (const QByteArray& m : rig.traffic.sent) sent << uint8_t(m[3]);
    QCOMPARE(sent, commands);
    QCOMPARE(rig.link.midi7d.sendflag, 1);
    if (commands.first() == 0x04)
      QCOMPARE(rig.traffic.sent[1], frame7d(0x06, QByteArray("?claira\0", 8)));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("\u00c9clairage"));
  }

  // The hidden test button: one more upload step (from idle, the start) and
  // the trim pattern in speakers 1 to 8 of each set.
  void testButton() {
    EditorsRig rig;
    Midi7d& m = rig.link.midi7d;
    m.maintrim[8] = 9;
    rig.main->methods().call(QStringLiteral("BevelButton8_Action"), nullptr);
    QCOMPARE(m.sendflag, 1);
    for (size_t k = 0; k < 8; ++k) {
      QCOMPARE(int(m.maintrim[k]), 1);
      QCOMPARE(int(m.alttrim[k]), 2);
      QCOMPARE(int(m.minitrim[k]), 3);
    }
    QCOMPARE(int(m.maintrim[8]), 9);
    QCOMPARE(int(m.minitrim[8]), 0);
    m.sendflag = 5;
    rig.main->methods().call(QStringLiteral("BevelButton8_Action"), nullptr);
    QCOMPARE(m.sendflag, 6);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // "KZM-2" shows and hides the two extra keys together; the key pictures
  // take their captions by index; "Demo User keys" loads the demo names.
  void keyPanel() {
    EditorsRig rig;
    QCOMPARE(rig.get<BevelButton>("BevelButton6", 14)->text(), QStringLiteral("Mute"));
    QCOMPARE(rig.get<BevelButton>("BevelButton7", 12)->text(), QStringLiteral("Dim"));
    const auto hidden = [&] {
      QList<int> keys;
      for (int k = 0; k < 18; ++k)
        if (rig.get<qzpopup>("puser", k)->isHidden()) keys << k;
      return keys;
    };
    QCOMPARE(hidden(), QList<int>({8, 9}));
    rig.get<CheckBox>("CheckBox1")->setValue(true);
    QCOMPARE(hidden(), QList<int>());
    rig.get<CheckBox>("CheckBox1")->setValue(false);
    QCOMPARE(hidden(), QList<int>({8, 9}));

    rig.main->methods().call(QStringLiteral("BevelButton11_Action"), nullptr);
    QCOMPARE(rig.main->user8array.mid(0, 54), keylists::demo());
    QCOMPARE(rig.get<qzpopup>("puser", 0)->listCount(), 54);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // The type key steps the type while the unit has not reported one.
  void typeKey() {
    EditorsRig rig;
    qzkey* kvorta = rig.get<qzkey>("kvorta");
    rig.main->Setvorta1(-1);
    rig.main->bank = 1;
    QStringList captions;
    for (int i = 0; i < 5; ++i) {
      rig.main->methods().call(QStringLiteral("kvorta_action"), kvorta);
      captions << kvorta->caption;
    }
    QCOMPARE(captions, QStringList({"Dorvi", "Vorta", "Zoltav", "Ravon", "Dorvi"}));
    QCOMPARE(rig.main->vortaflag, 0);
    QCOMPARE(rig.get<BevelButton>("kbank")->text(), QStringLiteral("Bank 2"));
    kvorta->setlit(true);
    rig.main->methods().call(QStringLiteral("kvorta_action"), kvorta);
    QCOMPARE(rig.main->vortaflag, 0);
  }
};
KZM1_TEST(UserKeysEditorTest)
#include "user_keys_editor_test.moc"
