// The key-function selector against a scripted owner that answers its list
// queries from three lists and records change1 and the list version.

#include "editors/qzpopup.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QTest>
#include <map>

using namespace kzm1;

namespace {

class ScriptedOwner final : public QzpopupOwner {
public:
  void setUserversion(int32_t v) override { userversion = v; }

  // Answers the selector's queries and counts its change1.
  void attach(qzpopup& s) {
    s.setOwner(this);
    for (const char* q : {"getknob", "getuser8", "getuser12"})
      s.setEventHandler(QString::fromLatin1(q), [this, q](const QVariantList& args) {
        asked[q] += 1;
        const QList<QByteArray>& list = lists[q];
        const int entry = args.value(0).toInt();
        return QVariant(entry < list.size() ? list[entry] : QByteArray());
      });
    s.setEventHandler(QStringLiteral("change1"), [this](const QVariantList&) {
      ++changes;
      return QVariant();
    });
  }

  std::map<std::string, QList<QByteArray>> lists;
  std::map<std::string, int> asked;
  int changes = 0;
  int32_t userversion = 0;
};

QList<QByteArray> numbered(const char* prefix, int count) {
  QList<QByteArray> list;
  for (int i = 0; i < count; ++i) list << QByteArray(prefix) + QByteArray::number(i);
  return list;
}

struct Selector {
  explicit Selector(int32_t index, int rows = 40) {
    setControlIndex(&s, index);
    owner.lists["getuser8"] = numbered("key", rows);
    owner.lists["getuser12"] = numbered("page", rows);
    owner.lists["getknob"] = numbered("knob", rows);
    owner.attach(s);
  }
  qzpopup s;
  ScriptedOwner owner;
};

} // namespace

class QzpopupTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void listQuery_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("query");
    QTest::newRow("key 0") << 0 << "getuser8";
    QTest::newRow("key 13") << 13 << "getuser8";
    QTest::newRow("key 14") << 14 << "getuser12";
    QTest::newRow("knob") << 15 << "getknob";
    QTest::newRow("key 16") << 16 << "getuser12";
    QTest::newRow("key 17") << 17 << "getuser12";
  }
  void listQuery() {
    QFETCH(int, index);
    QFETCH(QString, query);
    Selector t(index, 3);
    t.s.Setlist();
    QCOMPARE(t.owner.asked.size(), size_t(1));
    QCOMPARE(t.owner.asked[query.toStdString()], 101);
    QCOMPARE(t.s.listCount(), 3);
    QCOMPARE(t.owner.userversion, 5);
  }

  // An empty answer adds no row: later rows shift up.
  void emptyAnswersAddNoRow() {
    Selector t(2);
    t.owner.lists["getuser8"] = {"Mute", "", "Dim"};
    t.s.Setlist();
    QCOMPARE(t.s.listCount(), 2);
    QCOMPARE(t.s.list(1), QStringLiteral("Dim"));
  }

  // Refilling raises no change1, keeps both functions and selects nothing.
  void refill() {
    Selector t(3);
    t.s.Setlist();
    t.s.func1 = 12;
    t.s.func2 = 7;
    t.s.Setbank(0);
    QCOMPARE(t.s.listIndex(), 12);
    t.s.Setvorta(0); // refills even for the same type
    QCOMPARE(t.s.listIndex(), -1);
    QCOMPARE(t.s.currentIndex(), -1);
    QCOMPARE(t.s.func1, 12);
    QCOMPARE(t.s.func2, 7);
    QCOMPARE(t.s.vorta, 0);
    t.s.Setversion(3); // the version it has: nothing
    QCOMPARE(t.owner.asked["getuser8"], 2 * 101);
    t.s.Setversion(5);
    QCOMPARE(t.owner.asked["getuser8"], 3 * 101);
    QCOMPARE(t.s.version, 5);
    QCOMPARE(t.owner.changes, 0);
    t.s.Setbank(1);
    QCOMPARE(t.s.listIndex(), 7);
    QCOMPARE(t.owner.changes, 0);
  }

  // The user's choice goes into the bank in view and raises change1 once.
  void userChoice() {
    Selector t(0);
    t.s.ownOpen();
    QCOMPARE(t.s.func1, 23);
    t.s.Setbank(1);
    QCOMPARE(t.s.listIndex(), 23);
    Q_EMIT t.s.activated(12);
    QCOMPARE(t.s.func2, 12);
    QCOMPARE(t.s.func1, 23);
    QCOMPARE(t.owner.changes, 1);
    t.s.setListIndex(4); // a change by code is a change too
    QCOMPARE(t.s.func2, 4);
    QCOMPARE(t.owner.changes, 2);
  }

  // Open selects nothing; the start defaults are functions the empty list
  // lacks, which shows no selection, changes nothing and raises no error.
  void defaultsBeforeTheListsFill_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("function");
    for (auto [index, function] : {std::pair{0, 23},
                                   {1, 28},
                                   {2, 25},
                                   {3, 26},
                                   {4, 19},
                                   {5, 24},
                                   {6, 5},
                                   {7, 20},
                                   {8, 0},
                                   {15, 0}})
      QTest::addRow("key %d", index) << index << function;
  }
  void defaultsBeforeTheListsFill() {
    QFETCH(int, index);
    QFETCH(int, function);
    kzm1test::ScopedDialogRecorder dialogs;
    Selector t(index, 0);
    t.s.ownOpen();
    QCOMPARE(t.s.func1, function);
    QCOMPARE(t.s.func2, function);
    t.s.Setbank(0);
    t.s.Setbank(1);
    QCOMPARE(t.s.listIndex(), -1);
    QCOMPARE(t.s.func1, function);
    QCOMPARE(t.s.func2, function);
    QCOMPARE(t.s.getkeyname(), index <= 7 ? QStringList({"", ""}) : QStringList{""});
    QCOMPARE(dialogs->messages, QStringList());
    QCOMPARE(t.owner.changes, 0);
  }

  void setFunc() {
    Selector t(5, 80);
    t.owner.lists["getuser8"][37] = "Talk";
    t.owner.lists["getuser8"][60] = "TALK";
    t.s.Setlist();
    t.s.func2 = 3;
    t.s.Setbank(1);
    t.s.SetFunc1("talk");
    QCOMPARE(t.s.func1, 60);      // the last equal row wins
    QCOMPARE(t.s.listIndex(), 3); // bank B stays in view
    t.s.SetFunc1("");
    t.s.SetFunc1("nosuch");
    QCOMPARE(t.s.func1, 60);
    // A name beyond Latin-1 is no row's, not even one its bytes would spell.
    t.owner.lists["getuser8"][70] = "?alk";
    t.s.Setlist();
    t.s.SetFunc1(QStringLiteral("\u20acalk"));
    QCOMPARE(t.s.func1, 60);
    t.s.SetFunc2("KEY9");
    QCOMPARE(t.s.func2, 9);
    QCOMPARE(t.s.listIndex(), 9);
    QCOMPARE(t.owner.changes, 0);
  }

  // Keys 0 to 7 name both banks' functions, the others only bank A's.
  void getkeyname_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("key 3") << 3 << QStringList({"Mute", "Dim"});
    QTest::newRow("key 9") << 9 << QStringList{"Mute"};
  }
  void getkeyname() {
    QFETCH(int, index);
    QFETCH(QStringList, names);
    Selector t(index);
    t.owner.lists["getuser8"] = {"Off", "Mute", "Dim"};
    t.s.Setlist();
    t.s.func1 = 1;
    t.s.func2 = 2;
    QCOMPARE(t.s.getkeyname(), names);
  }
};
KZM1_TEST(QzpopupTest)
#include "qzpopup_test.moc"
