// The set-up file: its exact layout, what the window puts into it, a whole
// round trip into a fresh window, and the ways to save and load one (dialogs,
// File menu, the User Keys page's buttons) with their failures.

#include "editors_fixture.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/menu_router.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& contents) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(contents);
}

// Every cell of a list, row by row.
QList<QStringList> cells(const EditorsRig& rig, const char* name) {
  QList<QStringList> rows;
  const qzlistbox& l = rig.list(name);
  for (int r = 0; r < l.listCount(); ++r) {
    QStringList row;
    for (int c = 0; c < l.columnCount(); ++c) row << l.cell(r, c);
    rows << row;
  }
  return rows;
}

// Writes a distinct text into every cell of a list's name column (and the
// meter and format columns where the list has them).
void nameEveryCell(EditorsRig& rig, const char* name, const QString& tag) {
  qzlistbox& l = rig.list(name);
  for (int r = 0; r < l.listCount(); ++r)
    for (int c = 1; c < l.columnCount(); ++c)
      l.setCell(r, c, QStringLiteral("%1%2.%3").arg(tag).arg(r).arg(c));
}

template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N>& a) {
  return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}

template <size_t N> void fillDistinct(std::array<uint8_t, N>& a, int seed, int largest) {
  for (size_t i = 0; i < N; ++i) a[i] = uint8_t((seed + 7 * i) % (largest + 1));
}

struct Selectors {
  QList<int> func1, func2;
};
Selectors selectors(const EditorsRig& rig) {
  Selectors s;
  for (int k = 0; k < 18; ++k) {
    s.func1 << rig.get<qzpopup>("puser", k)->func1;
    s.func2 << rig.get<qzpopup>("puser", k)->func2;
  }
  return s;
}

} // namespace

class SetupFileTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void layout() {
    SetupData d;
    d.vortaflag = 1;
    d.kzm1type = 1;
    d.version = "5";
    d.model = "Vorta";
    d.lumex = true;
    d.speakerNames = {{"Left", "L1", "L"}, {"Right", "R1", "R"}};
    d.inputNames = {{"Main I/P", "Main in"}};
    d.outputNames = {{"Main", "Main", "Atmos", "9"}};
    d.cueNames = {{"SLS", "SLS"}};
    d.qinNames = {{"Q1in", "Q1 I/P"}};
    d.gpo3 = "GPO-3";
    d.maintrim = hex("08ff");
    d.alttrim = hex("00");
    d.keyNames = {{"Mute", "Dim"}, {"Off"}, {""}, {"", ""}};
    d.unitName = "KZM-1";
    d.mute = hex("0102");
    d.twoInputs71 = d.noRear = d.noLfe = true;
    const QByteArray expected = "[KZM-1]\n1\t1\t5\tVorta\n"
                                "[KZM2]\n"
                                "[Lumex]\ntrue\n"
                                "[Speaker Names]\nLeft\tL1\tL\nRight\tR1\tR\n"
                                "[Input Names]\nMain I/P\tMain in\n"
                                "[Output Names]\nMain\tMain\tAtmos\t9\n"
                                "[Cue Names]\nSLS\tSLS\n"
                                "[Qin Names]\nQ1in\tQ1 I/P\n"
                                "[GPO-3]\nGPO-3\n"
                                "[Main Trim]\n8\t255\t\n"
                                "[Alt Trim]\n0\t\n"
                                "[Mini Trim]\n\n"
                                "[Input Trim]\n\n"
                                "[ConfigU]\n\n"
                                "[NVramConfig]\n\n"
                                "[AutoSetup]\n\n"
                                // A key line never stays empty: it would not count.
                                "[KZM-1 Keynames]\nMute\tDim\nOff\n\t\n\t\n"
                                "[KZM-1 unitname]\nKZM-1\n"
                                "[Gain]\n\n"
                                "[Mute]\n1\t2\t\n"
                                "[cueroute]\n\n"
                                "[ravon]\n2x71 norear nolfe\n";
    QCOMPARE(formatSetupFile(d), expected);
    d.twoInputs71 = d.noRear = d.noLfe = false;
    d.noCenter = true;
    QVERIFY(formatSetupFile(d).endsWith("[ravon]\nnocenter  \n"));
  }

  // Names are written as UTF-8; TAB, CR and LF inside a field are dropped so
  // the lines keep their layout, whichever field they come from.
  void fieldsKeepTheirLines() {
    SetupData d;
    d.version = "5\t6";
    d.model = QStringLiteral("Vor\nta");
    d.speakerNames = {{"Left", QStringLiteral("L\u00e9\tft\r"), "\u20ac"}};
    d.gpo3 = QStringLiteral("Li\r\nght");
    d.keyNames = {{"Mu\tte", "D\nim"}, {"\t"}};
    d.unitName = QStringLiteral("Stu\tdio \u03a9");
    const QByteArray file = formatSetupFile(d);
    QVERIFY(file.startsWith("[KZM-1]\n0\t-1\t56\tVorta\n"));
    QVERIFY(file.contains("[Speaker Names]\nLeft\tL\xc3\xa9"
                          "ft\t\xe2\x82\xac\n"));
    QVERIFY(file.contains("[GPO-3]\nLight\n"));
    QVERIFY(file.contains("[KZM-1 Keynames]\nMute\tDim\n\t\n"));
    QVERIFY(file.contains("[KZM-1 unitname]\nStudio \xce\xa9\n"));
  }

  // What the window holds goes into the file, every array whole.
  void gathered() {
    EditorsRig rig;
    rig.main->cueroute = hex("010204081020");
    rig.link.midi7d.maintrim.fill(8);
    const SetupData d = rig.editors->setupFile.gather();
    QCOMPARE(d.version, QStringLiteral("??"));
    QCOMPARE(d.model, QStringLiteral("Unknown")); // the type kept in no settings
    QCOMPARE(d.speakerNames.size(), 8);
    QCOMPARE(d.speakerNames[0], QStringList({"Left", "Left", "L"}));
    QCOMPARE(d.inputNames.size(), 6);
    QCOMPARE(d.outputNames.size(), 3);
    QCOMPARE(d.outputNames[0], QStringList({"Main", "Main", "Atmos", "9"}));
    QCOMPARE(d.qinNames.size(), 3);
    QCOMPARE(d.keyNames.size(), 18);
    QCOMPARE(d.keyNames[7].size(), 2);
    QCOMPARE(d.keyNames[8].size(), 1);
    QCOMPARE(d.maintrim.size(), 65);
    QCOMPARE(d.minitrim.size(), 13);
    QCOMPARE(d.inputtrim.size(), 14);
    QCOMPARE(d.nvramconfig.size(), 64);
    QCOMPARE(d.autosetup.size(), 32);
    QCOMPARE(d.mute.size(), 5);
    QCOMPARE(d.cueroute, hex("010204081020"));
    QCOMPARE(d.unitName, QStringLiteral("KZM-1"));
  }

  // Everything the file keeps comes back in a fresh window as it was: the
  // type and version, the Lumex box, every names row (typed characters of
  // any script), the GPO-3 and unit names, the nine arrays, the routing, the
  // Ravon boxes and both banks of the keys. A save before any read (empty key lists) loads
  // back with every key on its own selector.
  void roundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("all.qzt");
    const QString before = dir.filePath("before.qzt");
    QList<QList<QStringList>> lists;
    const char* listNames[] = {"lb_names", "lb_input", "lb_output", "lb_cues", "lb_qin"};
    std::array<QByteArray, 9> arrays;
    Selectors keys;
    const QList<int> fixedKeys{3, 2, 4, 5}; // selectors 14 to 17, whose lists are fixed
    {
      EditorsRig rig;
      for (int k = 14; k < 18; ++k) rig.get<qzpopup>("puser", k)->func1 = fixedKeys[k - 14];
      QVERIFY(rig.editors->setupFile.User2file1(before)); // the other lists still empty
      rig.main->Setvorta1(3);
      rig.get<CheckBox>("lumex")->setValue(true);
      rig.get<Label>("tkbdversion")->setText("5");
      rig.main->kzm1type = 3;
      for (const char* l : listNames) nameEveryCell(rig, l, QString::fromLatin1(l).mid(3, 2));
      rig.list("lb_names").setCell(0, 1, QStringLiteral("L\u00e9ft \u20ac"));
      rig.list("lb_input").setCell(1, 1, QStringLiteral("\u0391\u03bb\u03c6\u03b1"));
      rig.get<TextField>("GPO3")->setText(QStringLiteral("Licht \u00fc"));
      rig.get<TextField>("TF_name")->setText(QStringLiteral("Studio \u03a9"));
      Midi7d& image = rig.link.midi7d;
      fillDistinct(image.maintrim, 1, 127);
      fillDistinct(image.alttrim, 2, 127);
      fillDistinct(image.minitrim, 3, 127);
      fillDistinct(image.inputtrim, 4, 127);
      fillDistinct(image.configu, 5, 127);
      fillDistinct(image.nvramconfig, 6, 127);
      fillDistinct(image.dorvigain, 7, 127);
      fillDistinct(image.dorvimute, 8, 127);
      fillDistinct(rig.link.midi7e.autosetup, 9, 255);
      rig.main->cueroute = hex("030509112106");
      for (const char* box : {"cbnocenter", "cbNoLFE"}) rig.get<CheckBox>(box)->setValue(true);
      rig.editors->userKeys.loaddemouser();
      for (int k = 0; k < 18; ++k) {
        qzpopup* s = rig.get<qzpopup>("puser", k);
        s->func1 = (3 * k + 1) % s->listCount();
        s->func2 = (5 * k + 2) % s->listCount();
      }
      rig.editors->userKeys.Setbank();
      keys = selectors(rig);
      for (const char* l : listNames) lists << cells(rig, l);
      arrays = {
          bytesOf(image.maintrim),  bytesOf(image.alttrim),   bytesOf(image.minitrim),
          bytesOf(image.inputtrim), bytesOf(image.configu),   bytesOf(image.nvramconfig),
          bytesOf(image.dorvigain), bytesOf(image.dorvimute), bytesOf(rig.link.midi7e.autosetup)};
      QVERIFY(rig.editors->setupFile.User2file1(path));
      QCOMPARE(rig.dialogs->messages, QStringList());
    }

    EditorsRig rig;
    rig.editors->userKeys.loaddemouser(); // the lists the names are looked up in
    const Selectors own = selectors(rig);
    QVERIFY(rig.editors->setupFile.Fileload1(before));
    // Every key line of the early file counts: the selectors whose names
    // were missing keep their functions, the last four take theirs.
    QCOMPARE(selectors(rig).func1, own.func1.mid(0, 14) + fixedKeys);
    QVERIFY(rig.editors->setupFile.Fileload1(path));
    QCOMPARE(rig.dialogs->messages, QStringList());
    QCOMPARE(rig.main->vortaflag, 3);
    QCOMPARE(rig.main->kzm1type, 3);
    QCOMPARE(rig.get<qzkey>("kvorta")->caption, QStringLiteral("Ravon"));
    QCOMPARE(rig.get<Label>("tkbdversion")->text(), QStringLiteral("5"));
    QVERIFY(rig.get<CheckBox>("lumex")->value());
    for (size_t i = 0; i < std::size(listNames); ++i) {
      const bool inputs = QByteArray(listNames[i]) == "lb_input";
      // The file keeps inputs 1 to 6; the list keeps its rows 6 and 7.
      QCOMPARE(cells(rig, listNames[i]).mid(0, inputs ? 6 : -1),
               lists[qsizetype(i)].mid(0, inputs ? 6 : -1));
    }
    QCOMPARE(rig.list("lb_names").listCount(), 16);
    QCOMPARE(cells(rig, "lb_input").mid(6), QList<QStringList>({{"", ""}, {"", ""}}));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Licht \u00fc"));
    QCOMPARE(rig.get<TextField>("TF_name")->text(), QStringLiteral("Studio \u03a9"));
    Midi7d& image = rig.link.midi7d;
    const std::array<QByteArray, 9> loaded = {
        bytesOf(image.maintrim),  bytesOf(image.alttrim),   bytesOf(image.minitrim),
        bytesOf(image.inputtrim), bytesOf(image.configu),   bytesOf(image.nvramconfig),
        bytesOf(image.dorvigain), bytesOf(image.dorvimute), bytesOf(rig.link.midi7e.autosetup)};
    for (size_t i = 0; i < arrays.size(); ++i) QCOMPARE(loaded[i], arrays[i]);
    QCOMPARE(rig.main->cueroute, hex("030509112106"));
    // Each Ravon box by its own word.
    for (const char* box : {"cb2x71", "cbnocenter", "cbnorear", "cbNoLFE"})
      QCOMPARE(rig.get<CheckBox>(box)->value(),
               QByteArray(box) == "cbnocenter" || QByteArray(box) == "cbNoLFE");
    const Selectors now = selectors(rig);
    QCOMPARE(now.func1, keys.func1);
    // Bank B of the selectors 0 to 7 only: 8 and 9 keep theirs.
    QCOMPARE(now.func2.mid(0, 8), keys.func2.mid(0, 8));
    QCOMPARE(now.func2.mid(8, 2), own.func2.mid(8, 2));
    // The selectors show the bank in view.
    QCOMPARE(rig.get<qzpopup>("puser", 4)->listIndex(), keys.func1[4]);
  }

  // An empty GPO-3 or unit name comes back empty, and no Ravon option
  // ticked comes back with every box clear, not as the window held them
  // before the load; the boxes send nothing meanwhile.
  void emptyFieldsRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.qzt");
    const char* const boxes[] = {"cb2x71", "cbnocenter", "cbnorear", "cbNoLFE"};
    {
      EditorsRig rig;
      rig.get<TextField>("GPO3")->setText(QString());
      rig.get<TextField>("TF_name")->setText(QString());
      QVERIFY(rig.editors->setupFile.User2file1(path));
    }
    EditorsRig rig;
    rig.get<TextField>("GPO3")->setText(QStringLiteral("Light"));
    rig.get<TextField>("TF_name")->setText(QStringLiteral("Studio"));
    for (const char* box : boxes) rig.get<CheckBox>(box)->setValue(true);
    rig.clearSends();
    QVERIFY(rig.editors->setupFile.Fileload1(path));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QString());
    QCOMPARE(rig.get<TextField>("TF_name")->text(), QString());
    for (const char* box : boxes) QVERIFY(!rig.get<CheckBox>(box)->value());
    QCOMPARE(rig.traffic.sent.size(), 0);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // A name typed or pasted at any length comes back from a save as the field
  // shows it: the fields and the list's cell editor take what the file
  // keeps, and a character beyond 16 bits that the bound would halve is not
  // taken at all.
  void typedNamesComeBackWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("typed.qzt");
    EditorsRig rig;
    TextField& gpo3 = *rig.get<TextField>("GPO3");
    TextField& unit = *rig.get<TextField>("TF_name");
    qzlistbox& names = rig.list("lb_names");
    gpo3.clear();
    QTest::keyClicks(&gpo3, QString(300, u'g'));
    unit.clear();
    unit.insert(QString(254, u'u') + QStringLiteral("\U0001F600uu")); // as a paste
    names.editCell(0, 1);
    auto* editor = names.view().findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->clear();
    QTest::keyClicks(editor, QString(300, u'n'));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Qt commits an edit after the key press
    const QStringList shown{gpo3.text(), unit.text(), names.cell(0, 1)};
    QCOMPARE(shown, QStringList({QString(255, u'g'), QString(254, u'u'), QString(255, u'n')}));
    QVERIFY(rig.editors->setupFile.User2file1(path));
    gpo3.setText(QStringLiteral("x"));
    unit.setText(QStringLiteral("x"));
    names.setCell(0, 1, QStringLiteral("x"));
    QVERIFY(rig.editors->setupFile.Fileload1(path));
    QCOMPARE(QStringList({gpo3.text(), unit.text(), names.cell(0, 1)}), shown);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // A set-up the reader would refuse is not written: the file there stays
  // whole. A file's fields are cut when it is read, but names put into the
  // lists otherwise are not, and in UTF-8 they can grow past the bound.
  void saveOverTheBound() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.qzt");
    EditorsRig rig;
    QVERIFY(rig.editors->setupFile.User2file1(path));
    const QByteArray kept = readFile(path);
    rig.list("lb_names").setCell(0, 1, QString(kSetupFileLimit * 2 / 3, u'\u00e9'));
    QVERIFY(!rig.editors->setupFile.User2file1(path));
    QCOMPARE(rig.dialogs->messages,
             QStringList{"File not saved: " + path + " (larger than 1 MiB)"});
    QCOMPARE(readFile(path), kept);
  }

  // The save dialog names the file; ".qzt" is added when missing; a
  // cancelled dialog writes nothing; a file that cannot be written says so.
  void saveDialog() {
    EditorsRig rig;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("busy.qzt"));
    rig.dialogs->fileAnswers = {dir.filePath("mine"), QString(), dir.filePath("Menu.QZT"),
                                dir.filePath("busy.qzt")};
    rig.main->methods().call(QStringLiteral("kreadfile1_Action"), nullptr);
    QCOMPARE(rig.dialogs->fileRequests.size(), size_t(1));
    QCOMPARE(rig.dialogs->fileRequests[0].title, QStringLiteral("Select a KZM-1 file"));
    QCOMPARE(rig.dialogs->fileRequests[0].suggestedName, QStringLiteral("KZM1.qzt"));
    QVERIFY(
        readFile(dir.filePath("mine.qzt")).startsWith("[KZM-1]\n-1\t-1\t??\tUnknown\n[KZM2]\n"));
    rig.editors->setupFile.User2file();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.qzt"});
    // File > Save: a name holding ".qzt" in any case is kept as chosen.
    QVERIFY(MenuRouter::instance().route(QStringLiteral("FileSave"), rig.main));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"Menu.QZT", "mine.qzt"}));
    QCOMPARE(rig.dialogs->messages, QStringList());
    rig.editors->setupFile.User2file();
    QCOMPARE(rig.dialogs->messages, QStringList{"File not saved: " + dir.filePath("busy.qzt")});
  }

  // File > Load and "Read File" load the chosen file and send nothing; File >
  // Load then rebuilds the fixed key lists. A cancelled dialog or a missing
  // file loads nothing and says nothing; a file that cannot be read changes
  // nothing and says so.
  void loadDialog() {
    EditorsRig rig;
    QTemporaryDir dir;
    writeFile(dir.filePath("a.qzt"), "[GPO-3]\nFirst\n");
    writeFile(dir.filePath("b.qzt"), "[GPO-3]\nSecond\n");
    QVERIFY(QDir(dir.path()).mkdir("folder.qzt"));
    rig.dialogs->fileAnswers = {dir.filePath("a.qzt"), QString(), dir.filePath("gone.qzt"),
                                dir.filePath("folder.qzt"), dir.filePath("b.qzt")};
    rig.main->knobarray.clear();
    QVERIFY(MenuRouter::instance().route(QStringLiteral("FileLoad"), rig.main));
    QCOMPARE(rig.dialogs->fileRequests[0].suggestedName, QStringLiteral("kzm1.qzt"));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("First"));
    QCOMPARE(rig.main->knobarray.size(), 10);
    QVERIFY(!rig.editors->setupFile.Fileload()); // cancelled
    QVERIFY(!rig.editors->setupFile.Fileload()); // missing
    QCOMPARE(rig.dialogs->messages, QStringList());
    QVERIFY(!rig.editors->setupFile.Fileload());
    QCOMPARE(rig.dialogs->messages,
             QStringList{"File not read: " + dir.filePath("folder.qzt") + " (not a regular file)"});
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("First"));
    rig.main->methods().call(QStringLiteral("kreadfile_Action"), nullptr);
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Second"));
    QCOMPARE(rig.traffic.sent.size(), 0);
  }

  // At the end of a read the pending preset is written into the documents
  // folder under its slot's name.
  void presetSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved") << "My Mix" << true << "Saved as preset %1";
    QTest::newRow("no folder") << "My Mix" << false << " directory missing %1";
    QTest::newRow("path in name") << "../elsewhere" << true << "file error";
    QTest::newRow("not writable") << "Busy" << true << "File not saved: %1";
  }
  void presetSave() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, message);
    EditorsRig rig;
    QDir(documents()).removeRecursively();
    if (folder) QVERIFY(QDir().mkpath(documents()));
    // A folder where the file would go: it cannot be written.
    if (name == QLatin1String("Busy")) QVERIFY(QDir(documents()).mkdir(name + ".qzt"));
    rig.get<GroupBox>("gbpreset", 3)->setTitle(name);
    rig.editors->presets.savepreset(3);
    QCOMPARE(rig.main->kstate, 2);
    QVERIFY(rig.main->fsavepreset);
    rig.editors->savepreset1();
    const QString path = QDir(documents()).filePath(name + ".qzt");
    QCOMPARE(rig.dialogs->messages,
             QStringList{message.contains('%') ? message.arg(path) : message});
    QCOMPARE(rig.main->fsavepreset, false);
    const bool saved = message.startsWith("Saved");
    QCOMPARE(QFileInfo(path).isFile(), saved);
    QCOMPARE(rig.get<qzkey>("kzm1pset", 3)->caption == QStringLiteral("Update Existing"), saved);
    if (saved) QVERIFY(readFile(path).startsWith("[KZM-1]\n"));
    QDir(documents()).removeRecursively();
  }
};
KZM1_TEST(SetupFileTest)
#include "setup_file_test.moc"
