#include "foundation/unit_name.h"

#include <QList>

namespace kzm1 {

QByteArray unitName(const QString& text, qsizetype width) {
  QByteArray name;
  name.reserve(text.size());
  // toUcs4 joins surrogate pairs, so a character beyond the BMP is one "?".
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x20 || c == 0x7F) continue;
    name += c < 0x7F ? char(c) : '?';
  }
  if (width >= 0 && name.size() > width) name.truncate(width);
  return name;
}

} // namespace kzm1
