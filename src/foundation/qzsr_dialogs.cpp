/*
 * Builds file-dialog requests and hands them to dialogs::fileDialog. The two set-up dialogs share
 * setupRequest for their title and starting folder, and differ only in kind, suggested name and
 * filter.
 */
#include "foundation/qzsr_dialogs.h"

#include "foundation/dialogs.h"
#include "foundation/file_types1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kzm1::qzsr {

namespace {
FileDialogRequest setupRequest(FileDialogRequest::Kind kind, const QString& suggestedName,
                               const QString& filter) {
  FileDialogRequest request;
  request.kind = kind;
  request.title = QStringLiteral("Select a KZM-1 file");
  request.initialFolder = setupFolder();
  request.suggestedName = suggestedName;
  request.nameFilters = {filter};
  return request;
}
} // namespace

QString setupFolder() { return QDir(QDir::rootPath()).filePath(QStringLiteral("Documents")); }

void openpdffile() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = QStringLiteral("Select a pdf file");
  request.initialFolder = QCoreApplication::applicationDirPath();
  request.nameFilters = {
      FileType{QStringLiteral("PDFfile"), {QStringLiteral(".pdf")}, "PDF ", "????"}.nameFilter()};
  const QString path = dialogs::fileDialog(request);
  // Only a file that exists is handed to the viewer; a cancelled dialog gives an empty path and
  // nothing happens.
  if (!path.isEmpty() && QFileInfo::exists(path)) dialogs::openDocument(path);
}

QString saveasqztfile() {
  const FileType qztxt{QStringLiteral("qztxt"), {QStringLiteral(".qzt")}, "QZT ", "????"};
  QString path = dialogs::fileDialog(
      setupRequest(FileDialogRequest::Kind::Save, QStringLiteral("KZM1.qzt"), qztxt.nameFilter()));
  if (path.isEmpty()) return {};
  // The test looks at the file name only, and anywhere in it: "KZM1.qzt.bak" gets nothing added,
  // while a ".qzt" in a folder's name does not count.
  if (!QFileInfo(path).fileName().contains(QLatin1String(".qzt"), Qt::CaseInsensitive))
    path += QStringLiteral(".qzt");
  return path;
}

QString openqztfile() {
  return dialogs::fileDialog(setupRequest(FileDialogRequest::Kind::Open, QStringLiteral("kzm1.qzt"),
                                          FileTypes1::QZT().nameFilter()));
}

} // namespace kzm1::qzsr
