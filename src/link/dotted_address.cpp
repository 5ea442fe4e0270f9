/*
 * Turns dotted text into bytes in two ways: dottedBytes takes up to four parts for the Set IP page
 * and gives 0 for parts missing at the end, while unitAddress demands exactly four parts and packs
 * them into one 32-bit address for the UDP path. Both rest on decimalByte; refusedPartMessage
 * words a dottedBytes refusal for the user.
 */
#include "link/dotted_address.h"

#include "foundation/qzsr.h"

#include <QByteArrayList>

namespace kzm1 {

namespace {

// A byte from decimal digits only, or -1.
int32_t decimalByte(const QByteArray& part) {
  if (part.isEmpty()) return -1;
  int32_t value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    // Checked after each digit, so a long run such as "99999" stops before value can grow further;
    // leading zeros add nothing ("007" is 7).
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
  // An empty refusedText means the part was there but blank, as in "10..1", giving "IP Address:
  // part 2 is empty. Nothing was sent."
  const QByteArray what = parsed.refusedText.isEmpty() ? part + " is empty"
                                                       : part + " \"" + parsed.refusedText +
                                                             "\" is not a number from 0 to 255";
  return field + ": " + what + ". Nothing was sent.";
}

UnitAddress unitAddress(const QByteArray& text) {
  UnitAddress out;
  const QList<QByteArray> parts = text.split('.');
  bool decimal = parts.size() == 4;
  for (qsizetype i = 0; decimal && i < parts.size(); ++i) {
    const int32_t value = decimalByte(parts[i].trimmed());
    decimal = value >= 0;
    // When a part is refused the loop stops, but this shift has already taken in the bits of
    // uint32_t(-1); the reset below is what makes a refused address read 0.
    out.ipv4 = out.ipv4 << 8 | uint32_t(value);
  }
  if (!decimal) {
    out.ipv4 = 0;
    out.refusal = "is not four decimal numbers from 0 to 255";
  } else if (out.ipv4 == 0) {
    out.refusal = "is the unspecified address";
  } else if (out.ipv4 == 0xFFFFFFFFu) {
    out.refusal = "is the broadcast address";
  } else if (out.ipv4 >> 28 == 0xE) {
    out.refusal = "is a multicast address";
  }
  return out;
}

} // namespace kzm1
