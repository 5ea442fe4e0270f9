/*
 * Builds the program's file types in one function-local store. Initialize fills each slot from
 * Latin-1 names and a semicolon-separated extension list; types() returns the store as it stands,
 * and QZT() fills it first while that slot's name is empty.
 */
#include "foundation/file_types1.h"

namespace kzm1 {

QString FileType::nameFilter() const {
  QStringList patterns;
  // ".qzt" becomes "*.qzt"; a type with no extensions falls back to "*".
  for (const QString& e : extensions) patterns << u'*' + e;
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  return name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

namespace FileTypes1 {

namespace {
Types& store() {
  static Types t;
  return t;
}

FileType make(const char* name, const char* extensions, const char* type, const char* creator) {
  const QString exts = QString::fromLatin1(extensions);
  // An empty string yields no extensions, where split would give one empty entry.
  return {QString::fromLatin1(name), exts.isEmpty() ? QStringList() : exts.split(u';'),
          QByteArray(type), QByteArray(creator)};
}
} // namespace

void Initialize() {
  Types& t = store();
  t.pText = make("text/plain",
                 ".srt;.asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;."
                 "text;.txt",
                 "TEXT", "????");
  t.pAny = make("special/any", "", "????", "????");
  t.pQZT = make("QZT", ".qzt", "TEXT", "????");
  t.pPdf = make("f1 as folderitem", ".pdf", "PDF ", "prvw");
  t.pQZI = make("QZ User init file", ".qzi", "TEXT", "????");
  t.pQzf = make("qzf", ".qzf", "TEXT", "????");
  t.pini = make("ini", ".ini", "TEXT", "????");
}

const Types& types() { return store(); }

const FileType& QZT() {
  // An empty name means the store is not filled yet.
  if (store().pQZT.name.isEmpty()) Initialize();
  return store().pQZT;
}

} // namespace FileTypes1
} // namespace kzm1
