#include "editors/preset_value.h"

#include <algorithm>

namespace kzm1 {

namespace {
bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

QByteArray presetText(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

std::optional<QByteArray> presetBytes(const QByteArray& text, qsizetype count) {
  if (count < 0 || text.size() != 2 * count) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), isHexDigit)) return std::nullopt;
  return QByteArray::fromHex(text);
}

} // namespace kzm1
