#pragma once
// Byte strings: unit-facing text (names, settings values, protocol messages)
// is bytes 0-255, one character per byte. Text from and to Qt widgets crosses
// this edge as Latin-1, never as UTF-8.

#include <QByteArray>
#include <QString>

namespace kzm1 {

inline QByteArray toBytes(const QString& text) { return text.toLatin1(); }
inline QString fromBytes(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// Equality with letter case ignored (Latin-1 letters included), as every text
// comparison of the program does unless it says otherwise.
bool equalsNoCase(const QByteArray& a, const QByteArray& b);
// Position of `needle` in `haystack` with letter case ignored, or -1.
qsizetype indexOfNoCase(const QByteArray& haystack, const QByteArray& needle);

} // namespace kzm1
