#pragma once
// The document types the program declares at start-up. Only QZT (the set-up
// file) is used after that, as the filter of the set-up file open dialog.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kzm1 {

struct FileType {
  QString name;
  QStringList extensions; // with their dots: ".qzt"
  QByteArray macType;     // four characters, "????" matches any
  QByteArray macCreator;

  // A file-dialog filter: "QZT (*.qzt)"; a type without extensions matches every file.
  QString nameFilter() const;
};

namespace FileTypes1 {

struct Types {
  FileType pText, pAny, pQZT, pPdf, pQZI, pQzf, pini;
};

// Creates the seven types; runs once at start-up.
void Initialize();
const Types& types();
const FileType& QZT();

} // namespace FileTypes1
} // namespace kzm1
