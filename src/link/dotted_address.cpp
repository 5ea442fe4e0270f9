#include "link/dotted_address.h"

#include "foundation/qzsr.h"

namespace kzm1 {

namespace {

// A byte from decimal digits only, or -1.
int32_t decimalByte(const QByteArray& part) {
  if (part.isEmpty()) return -1;
  int32_t value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > 255) return -1;
  }
  return value;
}

} // namespace

DottedBytes dottedBytes(const QByteArray& text) {
  DottedBytes out;
  QByteArray rest = text;
  for (int32_t part = 1; part <= 4; ++part) {
    // The first part is always there; a later one only while text is left.
    if (part > 1 && rest.trimmed().isEmpty()) {
      out.bytes.append(char(0));
      continue;
    }
    const QByteArray field = qzsr::splitdot(rest).trimmed();
    const int32_t value = decimalByte(field);
    if (value < 0) {
      out.bytes.clear();
      out.refusedPart = part;
      out.refusedText = field;
      return out;
    }
    out.bytes.append(char(value));
  }
  return out;
}

QByteArray refusedPartMessage(const QByteArray& field, const DottedBytes& parsed) {
  const QByteArray part = "part " + QByteArray::number(parsed.refusedPart);
  const QByteArray what = parsed.refusedText.isEmpty() ? part + " is empty"
                                                       : part + " \"" + parsed.refusedText +
                                                             "\" is not a number from 0 to 255";
  return field + ": " + what + ". Nothing was sent.";
}

} // namespace kzm1
