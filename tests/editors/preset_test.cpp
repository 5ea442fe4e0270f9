// The Preset page with a temporary documents folder and scripted dialogs:
// slots named from the settings as the page opens, naming an empty slot in
// the name dialog, names that may not name a file, sending a slot or a chosen
// file, and deleting a slot. The saves through a read of the simulated unit
// are in full_read_test.

#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/group_box.h"
#include "form/text_field.h"
#include "foundation/bytes.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
QString presetFile(const QString& name) { return QDir(documents()).filePath(name + ".qzt"); }

// An assembled window whose settings name slots before it opens, over an
// empty documents folder that goes with it.
struct PresetRig {
  EditorsRig rig{false};
  explicit PresetRig(const std::map<int, QByteArray>& names = {}, bool folder = true) {
    QDir(documents()).removeRecursively();
    if (folder) QDir().mkpath(documents());
    for (const auto& [slot, name] : names)
      config::putstring("gbpreset" + QByteArray::number(slot), name);
    rig.open();
  }
  ~PresetRig() { QDir(documents()).removeRecursively(); }

  QString title(int slot) const { return rig.get<GroupBox>("gbpreset", slot)->title(); }
  qzkey* key(const char* name, int slot = kNoIndex) const { return rig.get<qzkey>(name, slot); }
  bool deleteEnabled(int slot) const { return rig.get<BevelButton>("kdelete", slot)->isEnabled(); }
  // A press on a member of an array.
  void press(const char* method, QObject* member) {
    rig.main->methods().call(QString::fromLatin1(method), member);
  }
  void save(int slot) { press("kzm1pset_action", key("kzm1pset", slot)); }
  void send(int slot) { press("psetkzm1_action", key("psetkzm1", slot)); }
  void remove(int slot) { press("kdelete_Action", rig.get<BevelButton>("kdelete", slot)); }
  // The lit keys, as "kzm1pset2 psetkzm1 0 kloadfile".
  QStringList lit() const {
    QStringList on;
    for (int i = 0; i < 6; ++i) {
      if (key("kzm1pset", i)->lit) on << QStringLiteral("kzm1pset%1").arg(i);
      if (key("psetkzm1", i)->lit) on << QStringLiteral("psetkzm1%1").arg(i);
    }
    if (key("kloadfile")->lit) on << QStringLiteral("kloadfile");
    return on;
  }
  // The name dialog's user: types a name and presses "Update", or aborts.
  void answerNameDialog(const std::optional<QString>& name) {
    rig.dialogs->dialogAnswers.push_back([this, name](QDialog& d) {
      dialogTitle = d.windowTitle();
      dialogText = d.findChild<TextField*>(QStringLiteral("cues_name"))->text();
      if (name) d.findChild<TextField*>(QStringLiteral("cues_name"))->setText(*name);
      d.findChild<BevelButton*>(name ? QStringLiteral("kok") : QStringLiteral("kabort"))->click();
      return d.result();
    });
  }
  QString dialogTitle, dialogText;
};

void writeFile(const QString& path, const QByteArray& contents) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(contents);
}

// The labels of what went to the unit.
QStringList labels(const EditorsRig& rig) {
  QStringList l;
  for (const QByteArray& label : rig.traffic.labels) l << QString::fromLatin1(label);
  return l;
}

const QByteArray kPresetFile = "[KZM-1]\n1\t1\t5\tVorta\n[GPO-3]\nPreset\n";

} // namespace

class PresetTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // The slots take their names from the settings before their save keys
  // choose their captions; a value that may not name a file (edited by hand)
  // leaves its slot empty, says nothing and stays in the settings.
  void opening() {
    PresetRig p({{0, "../x"}, {1, "Studio"}, {2, "Mix\tmore"}, {3, "empty"}, {4, "/tmp/x"}});
    EditorsRig& rig = p.rig;
    const QStringList titles{"Empty", "Studio", "Mix", "Empty", "Empty", "Empty"};
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(p.title(i), titles[i]);
      const bool named = titles[i] != QLatin1String("Empty");
      QCOMPARE(p.deleteEnabled(i), named);
      QCOMPARE(p.key("kzm1pset", i)->caption,
               named ? QStringLiteral("Update from KZM-1") : QStringLiteral("Save from KZM-1"));
      QCOMPARE(p.key("psetkzm1", i)->caption, QStringLiteral("Send To KZM-1"));
    }
    QVERIFY(!p.key("psetkzm1", 0)->isEnabled()); // as designed, while slot 0 is empty
    QCOMPARE(p.key("kloadfile")->caption, QStringLiteral("File to KZM-1"));
    QCOMPARE(config::getstring("gbpreset0"), QByteArray("../x"));
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // An empty slot's save key asks for a name: "Abort" leaves the slot empty
  // with its key lit; "Update" names it, remembers the name and starts the
  // save's read. A named slot's key saves at once.
  void namingAnEmptySlot() {
    PresetRig p({{0, "Old"}, {4, "Old"}});
    QVERIFY(p.key("psetkzm1", 0)->isEnabled()); // a named slot 0 too
    EditorsRig& rig = p.rig;
    p.key("kloadfile")->setlit(true);
    p.answerNameDialog(std::nullopt);
    p.save(2);
    QCOMPARE(p.dialogTitle, QStringLiteral("Save Preset"));
    QCOMPARE(p.dialogText, QStringLiteral("New"));
    QCOMPARE(p.title(2), QStringLiteral("Empty"));
    QCOMPARE(p.lit(), QStringList{"kzm1pset2"});
    QVERIFY(!rig.main->fsavepreset);
    QCOMPARE(rig.main->kstate, 0);

    p.answerNameDialog(QStringLiteral("Live"));
    p.save(2);
    QCOMPARE(p.title(2), QStringLiteral("Live"));
    QCOMPARE(config::getstring("gbpreset2"), QByteArray("Live"));
    QVERIFY(p.deleteEnabled(2));
    QVERIFY(p.key("psetkzm1", 2)->isEnabled());
    QVERIFY(rig.main->fsavepreset);
    QCOMPARE(rig.main->savepindex, 2);
    QCOMPARE(rig.main->kstate, 2);

    rig.main->kstate = 0;
    p.save(4);
    QCOMPARE(rig.dialogs->dialogsRun, 2); // no dialog for a named slot
    QCOMPARE(rig.main->savepindex, 4);
    QCOMPARE(rig.main->kstate, 2);
    QCOMPARE(p.lit(), QStringList{"kzm1pset4"});
  }

  // A name that may not name a file in the documents folder is refused and
  // the slot stays as it was; names of other kinds are taken as typed.
  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("parent folder") << "../x" << false;
    QTest::newRow("absolute path") << "/tmp/x" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("hidden") << ".qzt" << false;
    QTest::newRow("Empty in other case") << "eMPTY" << false;
    QTest::newRow("TAB") << "a\tb" << false;
    QTest::newRow("NUL") << QStringLiteral("a%1b").arg(QChar(0)) << false;
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u20acuro") << false;
    QTest::newRow("101 characters") << QString(101, u'a') << false;
    QTest::newRow("100 characters") << QString(100, u'a') << true;
    QTest::newRow("blanks and Latin-1 kept") << QStringLiteral(" Caf\u00e9 2 ") << true;
  }
  void names() {
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    PresetRig p;
    EditorsRig& rig = p.rig;
    p.answerNameDialog(name);
    p.save(3);
    QCOMPARE(p.title(3), allowed ? name : QStringLiteral("Empty"));
    QCOMPARE(config::getstring("gbpreset3"), allowed ? toBytes(name) : QByteArray());
    QCOMPARE(rig.main->fsavepreset, allowed);
    QCOMPARE(rig.dialogs->messages,
             allowed ? QStringList() : QStringList{QStringLiteral("Name not allowed: ") + name});
    QCOMPARE(PresetEditor::presetPath(name).isEmpty(), !allowed);
  }

  // A send loads the slot's file into the pages and then sends keys, names
  // and the unit image; a slot with no file, or a file that cannot be read,
  // sends nothing and leaves the lit keys.
  void send() {
    PresetRig p({{1, "Studio"}, {2, "Gone"}, {3, "Folder"}});
    EditorsRig& rig = p.rig;
    writeFile(presetFile("Studio"), kPresetFile);
    QVERIFY(QDir(documents()).mkdir("Folder.qzt"));
    p.key("kloadfile")->setlit(true);
    p.send(0);
    p.send(2);
    p.send(3);
    QCOMPARE(rig.dialogs->messages,
             QStringList({"Save From KZM-1 First", presetFile("Gone") + " Not foud",
                          "File not read: " + presetFile("Folder") + " (not a regular file)"}));
    QCOMPARE(rig.traffic.sent.size(), 0);
    QCOMPARE(rig.link.midi7d.sendflag, 0);
    QCOMPARE(p.lit(), QStringList{"kloadfile"});

    p.send(1);
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Preset"));
    const QStringList sent = labels(rig);
    QCOMPARE(sent.mid(0, 3), QStringList({"User Keys", " GPO3 Name", "Speaker names1"}));
    QVERIFY(sent.contains("Network name"));
    QCOMPARE(rig.link.midi7d.sendflag, 1);
    QCOMPARE(p.lit(), QStringList{"psetkzm1" + QString::number(1)});
  }

  // A stored name holding a TAB shows its first field, and the send takes
  // the file of that name.
  void sendTheShownName() {
    PresetRig p({{4, "Mix\tmore"}});
    EditorsRig& rig = p.rig;
    writeFile(presetFile("Mix"), kPresetFile);
    QCOMPARE(p.title(4), QStringLiteral("Mix"));
    p.send(4);
    QCOMPARE(rig.dialogs->messages, QStringList());
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Preset"));
    QCOMPARE(labels(rig).value(0), QStringLiteral("User Keys"));
    QCOMPARE(rig.link.midi7d.sendflag, 1);
    QCOMPARE(p.lit(), QStringList{"psetkzm14"});
  }

  void sendWithoutFolder() {
    PresetRig p({{1, "Studio"}}, false);
    p.send(1);
    QCOMPARE(p.rig.dialogs->messages, QStringList{" directory missing " + presetFile("Studio")});
    QCOMPARE(p.rig.traffic.sent.size(), 0);
  }

  // "File to KZM-1": a cancelled dialog sends nothing and leaves the lit
  // keys; a chosen file is loaded and sent.
  void fileToUnit() {
    PresetRig p;
    EditorsRig& rig = p.rig;
    QTemporaryDir dir;
    writeFile(dir.filePath("any.qzt"), kPresetFile);
    rig.dialogs->fileAnswers = {QString(), dir.filePath("any.qzt")};
    p.key("psetkzm1", 2)->setlit(true);
    p.press("kloadfile_action", p.key("kloadfile"));
    QCOMPARE(rig.traffic.sent.size(), 0);
    QCOMPARE(p.lit(), QStringList{"psetkzm12"});
    p.press("kloadfile_action", p.key("kloadfile"));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Preset"));
    QCOMPARE(labels(rig).value(0), QStringLiteral("User Keys"));
    QCOMPARE(rig.link.midi7d.sendflag, 1);
    QCOMPARE(p.lit(), QStringList{"kloadfile"});
  }

  // A delete asks first: OK removes the file and empties the slot, Cancel
  // changes nothing; a missing file is said and the slot emptied all the
  // same; a file that cannot be deleted is said and the slot keeps its name.
  void remove() {
    PresetRig p({{0, "Keep"}, {1, "Drop"}, {2, "Gone"}, {5, "Stuck"}});
    EditorsRig& rig = p.rig;
    for (const char* name : {"Keep", "Drop"}) writeFile(presetFile(name), kPresetFile);
    QVERIFY(QDir(documents()).mkpath("Stuck.qzt/inside"));
    p.key("kzm1pset", 1)->setlit(true);
    p.key("psetkzm1", 1)->setlit(true);
    rig.dialogs->questionAnswers = {false, true, true};

    p.remove(0);
    QCOMPARE(rig.dialogs->questions, QStringList{"Delete " + presetFile("Keep")});
    QVERIFY(QFileInfo::exists(presetFile("Keep")));
    QCOMPARE(p.title(0), QStringLiteral("Keep"));
    QCOMPARE(config::getstring("gbpreset0"), QByteArray("Keep"));
    QVERIFY(p.deleteEnabled(0));

    p.remove(1);
    QVERIFY(!QFileInfo::exists(presetFile("Drop")));
    QCOMPARE(p.title(1), QStringLiteral("Empty"));
    QCOMPARE(config::getstring("gbpreset1"), QByteArray());
    QVERIFY(!config::cfound());
    QVERIFY(!p.deleteEnabled(1));
    QVERIFY(!p.key("psetkzm1", 1)->isEnabled());
    QCOMPARE(p.key("kzm1pset", 1)->caption, QStringLiteral("Save from KZM-1"));
    QCOMPARE(p.lit(), QStringList());

    p.remove(2);
    QCOMPARE(p.title(2), QStringLiteral("Empty"));

    p.remove(5);
    QCOMPARE(p.title(5), QStringLiteral("Stuck"));
    QCOMPARE(config::getstring("gbpreset5"), QByteArray("Stuck"));
    QCOMPARE(rig.dialogs->messages, QStringList({presetFile("Gone") + " Not found",
                                                 "File not deleted: " + presetFile("Stuck")}));
    QCOMPARE(rig.dialogs->questions.size(), 3); // no question for the missing file
  }
};
KZM1_TEST(PresetTest)
#include "preset_test.moc"
