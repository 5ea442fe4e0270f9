/*
 * Checks the file dialog helpers and version label against a recorder that stands in for real
 * dialogs: each helper's request (kind, title, start folder, suggested name, filters) is recorded,
 * and the answer queued in fileAnswers comes back as the picked path. The save helper adds the
 * .qzt extension where the typed name needs it. The PDF helper opens only files that exist. The
 * document-type table is read after Initialize, and a version label shows the build's version once
 * it opens.
 */
#include "foundation/aversion.h"
#include "foundation/file_types1.h"
#include "foundation/qzsr_dialogs.h"
#include "foundation/version.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using kzm1::FileDialogRequest;

class FileDialogsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each row pairs the path the recorder hands back with what saveasqztfile must return: a name
  // with no extension gets ".qzt", names already carrying .qzt in any case or place stay as typed,
  // a dot in the folder alone does not count, and an empty answer (cancel) stays empty.
  void saveName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("returned");
    QTest::newRow("no extension") << "/d/setup"
                                  << "/d/setup.qzt";
    QTest::newRow("upper case kept") << "/d/SETUP.QZT"
                                     << "/d/SETUP.QZT";
    QTest::newRow(".qzt inside the name") << "/d/old.qzt.txt"
                                          << "/d/old.qzt.txt";
    QTest::newRow("only the folder has it") << "/d.qzt/setup"
                                            << "/d.qzt/setup.qzt";
    QTest::newRow("cancelled") << ""
                               << "";
  }
  void saveName() {
    QFETCH(QString, typed);
    QFETCH(QString, returned);
    kzm1test::ScopedDialogRecorder dialogs;
    // The queued answer is taken by the next file dialog, so no real dialog opens.
    dialogs->fileAnswers << typed;
    QCOMPARE(kzm1::qzsr::saveasqztfile(), returned);
    // One call makes exactly one request.
    QCOMPARE(dialogs->fileRequests.size(), size_t(1));
    const FileDialogRequest& r = dialogs->fileRequests.front();
    QCOMPARE(r.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(r.title, QStringLiteral("Select a KZM-1 file"));
    QCOMPARE(r.initialFolder, QStringLiteral("/Documents"));
    QCOMPARE(r.suggestedName, QStringLiteral("KZM1.qzt"));
    QCOMPARE(r.nameFilters, QStringList{QStringLiteral("qztxt (*.qzt)")});
    QVERIFY(dialogs->messages.isEmpty());
  }

  void openSetup() {
    kzm1test::ScopedDialogRecorder dialogs;
    // Answers are used in order: the first call gets the path, the second gets an empty answer and
    // must return it unchanged.
    dialogs->fileAnswers << QStringLiteral("/d/a.qzt") << QString();
    QCOMPARE(kzm1::qzsr::openqztfile(), QStringLiteral("/d/a.qzt"));
    QCOMPARE(kzm1::qzsr::openqztfile(), QString());
    const FileDialogRequest& r = dialogs->fileRequests.front();
    QCOMPARE(r.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(r.title, QStringLiteral("Select a KZM-1 file"));
    QCOMPARE(r.initialFolder, QStringLiteral("/Documents"));
    QCOMPARE(r.suggestedName, QStringLiteral("kzm1.qzt"));
    QCOMPARE(r.nameFilters, QStringList{QStringLiteral("QZT (*.qzt)")});
  }

  // The picked manual opens only when it exists.
  void pdfManual() {
    // The manual must really exist on disk, because openpdffile opens only existing files.
    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("manual.pdf"));
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    kzm1test::ScopedDialogRecorder dialogs;
    // Three answers for three calls: an existing file, a path never created, and a cancel; only
    // the first may reach openedDocuments.
    dialogs->fileAnswers << manual << dir.filePath(QStringLiteral("gone.pdf")) << QString();
    for (int i = 0; i < 3; ++i) kzm1::qzsr::openpdffile();
    QCOMPARE(dialogs->openedDocuments, QStringList{manual});
    const FileDialogRequest& r = dialogs->fileRequests.front();
    QCOMPARE(r.title, QStringLiteral("Select a pdf file"));
    QCOMPARE(r.initialFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(r.nameFilters, QStringList{QStringLiteral("PDFfile (*.pdf)")});
  }

  void documentTypes() {
    // The table is filled by Initialize, so it runs before types() is read.
    kzm1::FileTypes1::Initialize();
    const auto& t = kzm1::FileTypes1::types();
    QCOMPARE(t.pText.extensions.size(), 18);
    QCOMPARE(t.pPdf.macType, QByteArray("PDF "));
    QCOMPARE(t.pPdf.macCreator, QByteArray("prvw"));
    QCOMPARE(t.pAny.nameFilter(), QStringLiteral("special/any (*)"));
    QCOMPARE(t.pini.nameFilter(), QStringLiteral("ini (*.ini)"));
  }

  void versionLabel() {
    QCOMPARE(kzm1::aversion::versionText(2, 0, 17), QStringLiteral("Version: 2.0 build: 17"));
    kzm1::aversion label;
    label.setText(QStringLiteral("Untitled"));
    // Opening replaces the label's earlier text with the text built from the version constants.
    label.ownOpen();
    QCOMPARE(label.text(), kzm1::aversion::versionText(kzm1::version::kMajor, kzm1::version::kMinor,
                                                       kzm1::version::kBuild));
  }
};
KZM1_TEST(FileDialogsTest)
#include "file_dialogs_test.moc"
