#include "foundation/qzsr_dialogs.h"

#include "foundation/dialogs.h"
#include "foundation/file_types1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kzm1::qzsr {

namespace {
const QString kSetupTitle = QStringLiteral("Select a KZM-1 file");
}

QString setupFolder() { return QDir(QDir::rootPath()).filePath(QStringLiteral("Documents")); }

void openpdffile() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = QStringLiteral("Select a pdf file");
  request.initialFolder = QCoreApplication::applicationDirPath();
  request.nameFilters = {
      FileType{QStringLiteral("PDFfile"), {QStringLiteral(".pdf")}, "PDF ", "????"}.nameFilter()};
  const QString path = dialogs::fileDialog(request);
  if (!path.isEmpty() && QFileInfo::exists(path)) dialogs::openDocument(path);
}

QString saveasqztfile() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = kSetupTitle;
  request.initialFolder = setupFolder();
  request.suggestedName = QStringLiteral("KZM1.qzt");
  request.nameFilters = {
      FileType{QStringLiteral("qztxt"), {QStringLiteral(".qzt")}, "QZT ", "????"}.nameFilter()};
  QString path = dialogs::fileDialog(request);
  if (path.isEmpty()) return {};
  if (!QFileInfo(path).fileName().contains(QLatin1String(".qzt"), Qt::CaseInsensitive))
    path += QStringLiteral(".qzt");
  return path;
}

QString openqztfile() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = kSetupTitle;
  request.initialFolder = setupFolder();
  request.suggestedName = QStringLiteral("kzm1.qzt");
  request.nameFilters = {FileTypes1::QZT().nameFilter()};
  return dialogs::fileDialog(request);
}

} // namespace kzm1::qzsr
