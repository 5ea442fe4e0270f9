// Writing the set-up file: its exact layout, the save dialog and the file it
// names, and the preset save at the end of a read.

#include "editors_fixture.h"
#include "form/group_box.h"
#include "form/label.h"
#include "foundation/menu_router.h"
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

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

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
    d.speakerNames = {"Left\tL1\tL", "Right\tR1\tR"};
    d.inputNames = {"Main I/P\tMain in"};
    d.outputNames = {"Main\tMain\tAtmos\t9"};
    d.cueNames = {"SLS\tSLS"};
    d.qinNames = {"Q1in\tQ1 I/P"};
    d.gpo3 = "GPO-3";
    d.maintrim = hex("08ff");
    d.alttrim = hex("00");
    d.keyNames = {"Mute\tDim", "Off"};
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
                                "[KZM-1 Keynames]\nMute\tDim\nOff\n"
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

  // What the window holds goes into the file, every array whole.
  void gathered() {
    EditorsRig rig;
    rig.main->cueroute = hex("010204081020");
    rig.link.midi7d.maintrim.fill(8);
    const SetupData d = rig.editors->setupFile.gather();
    QCOMPARE(d.version, QByteArray("??"));
    QCOMPARE(d.model, QByteArray("Unknown")); // the type kept in no settings
    QCOMPARE(d.speakerNames.size(), 8);
    QCOMPARE(d.speakerNames[0], QByteArray("Left\tLeft\tL"));
    QCOMPARE(d.inputNames.size(), 6);
    QCOMPARE(d.outputNames.size(), 3);
    QCOMPARE(d.qinNames.size(), 3);
    QCOMPARE(d.keyNames.size(), 18);
    QCOMPARE(d.maintrim.size(), 65);
    QCOMPARE(d.minitrim.size(), 13);
    QCOMPARE(d.inputtrim.size(), 14);
    QCOMPARE(d.nvramconfig.size(), 64);
    QCOMPARE(d.autosetup.size(), 32);
    QCOMPARE(d.mute.size(), 5);
    QCOMPARE(d.cueroute, hex("010204081020"));
    QCOMPARE(d.unitName, QByteArray("KZM-1"));
  }

  // The save dialog names the file; ".qzt" is added when missing; a
  // cancelled dialog writes nothing.
  void saveDialog() {
    EditorsRig rig;
    QTemporaryDir dir;
    rig.dialogs->fileAnswers = {dir.filePath("mine"), QString(), dir.filePath("Menu.QZT")};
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
    QTest::newRow("not writable") << "Busy" << true << "file error";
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
