#include "foundation/bytes.h"

namespace kzm1 {

// With one character per byte, byte arrays of different lengths can never match, so the size check
// comes first.
bool equalsNoCase(const QByteArray& a, const QByteArray& b) {
  return a.size() == b.size() && fromBytes(a).compare(fromBytes(b), Qt::CaseInsensitive) == 0;
}

qsizetype indexOfNoCase(const QByteArray& haystack, const QByteArray& needle) {
  // Latin-1 keeps one character per byte, so the index found in the QString is also the byte
  // position.
  return fromBytes(haystack).indexOf(fromBytes(needle), 0, Qt::CaseInsensitive);
}

} // namespace kzm1
