/*
 * Reads the discovery answer field by field, cutting each comma-separated field off the front of a
 * copy of the datagram. Formats a datagram as a log line, shortened to kLoggedBytes.
 */
#include "link/udp_datagram.h"

#include "foundation/bytes.h"
#include "foundation/qzsr.h"

namespace kzm1 {

namespace {

constexpr qsizetype kSerialLength = 10;

// The text behind the first colon (nothing when there is none).
QByteArray afterColon(QByteArray s) {
  qzsr::splitcolon(s);
  return s;
}

QByteArray hexNoLeadingZero(uint8_t b) { return QByteArray::number(b, 16).toUpper() + ' '; }

} // namespace

std::optional<DiscoveryAnswer> parseDiscoveryAnswer(const QByteArray& data) {
  QByteArray rest = data;
  // The tag is compared trimmed and without regard to case.
  if (!equalsNoCase(qzsr::splitcomma(rest).trimmed(), "*QZdev")) return std::nullopt;
  DiscoveryAnswer a;
  a.device = qzsr::splitcomma(rest);
  a.buildDate = afterColon(qzsr::splitcomma(rest));
  a.unitName = qzsr::splitcomma(rest);
  a.format = qzsr::splitcomma(rest);
  // A short serial gives the bytes it has.
  a.serialRaw = afterColon(rest).left(kSerialLength);
  // Byte 05 gives "5 " and byte AB gives "AB ".
  for (const char c : std::as_const(a.serialRaw)) a.serialHex += hexNoLeadingZero(uint8_t(c));
  return a;
}

QByteArray udpLogLine(const QByteArray& address, const QByteArray& data) {
  const QByteArray shown = data.left(kLoggedBytes);
  const QByteArray more = data.size() > kLoggedBytes ? "..." : "";
  // Data shorter than two bytes, or without the P2 prefix, is shown as it came.
  if (shown.size() < 2 || !equalsNoCase(shown.left(2), "P2")) return address + shown + more;
  // The hex covers the shown bytes after "P2", at most 254 of them.
  return address + "P2 " + qzsr::mb2hex(shown.mid(2), int32_t(shown.size() - 2)) + more;
}

} // namespace kzm1
