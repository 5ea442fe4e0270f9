#pragma once
// The unit's address and mask as the Set IP page sends them: a dotted text
// cut into four parts, each one byte. Parts missing at the end give 0 and
// text after a fourth dot is ignored ("10.1" is 10.1.0.0); a part that is
// there but empty, holds anything but the digits 0-9 (blanks around it
// aside), or is above 255 is refused, since a wrong byte could make the unit
// unreachable.

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

struct DottedBytes {
  QByteArray bytes;        // four bytes, when no part is refused
  int32_t refusedPart = 0; // 1-4: the first part refused; 0: none
  QByteArray refusedText;  // that part, trimmed

  bool ok() const { return refusedPart == 0; }
};

DottedBytes dottedBytes(const QByteArray& text);

// The message that names a refused part of the field `field` ("IP Address").
QByteArray refusedPartMessage(const QByteArray& field, const DottedBytes& parsed);

// The unit's address where the UDP path sends: exactly four decimal parts 0
// to 255 (blanks around a part aside; leading zeros are still decimal, never
// octal). The unspecified address 0.0.0.0, the broadcast address
// 255.255.255.255 and multicast addresses (224.0.0.0/4) are refused: a
// datagram for the unit goes to one host.
struct UnitAddress {
  uint32_t ipv4 = 0;  // the address, first part in the top byte
  QByteArray refusal; // why it is refused, as the log says it; empty: none

  bool ok() const { return refusal.isEmpty(); }
};

UnitAddress unitAddress(const QByteArray& text);

} // namespace kzm1
