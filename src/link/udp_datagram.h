#pragma once
// The bytes of the network link: the discovery request, the unit's discovery
// answer, the unit command datagram and the traffic log's line of a datagram.
// Pure functions over whatever the socket read; none reads past its input.

#include <QByteArray>
#include <optional>

namespace kzm1 {

// Broadcast to find the units on the network.
inline constexpr char kDiscoveryRequest[] = "@QZdev";
// Put before a framed 0x7D message sent to the selected unit.
inline constexpr char kMidiDatagramTag[] = "@midi";

// What a unit tells about itself in its discovery answer:
//   "*QZdev", device, prefix ":" build date, unit name, format, prefix ":" serial
// (the tag's letter case and the blanks around it do not matter; commas after
// the fifth field belong to the serial).
struct DiscoveryAnswer {
  QByteArray device;
  QByteArray buildDate;
  QByteArray unitName;
  QByteArray format;
  // The first ten bytes of the serial as they arrived (fewer when the answer
  // holds fewer), and the same bytes as upper-case hex without leading zeros,
  // each followed by a blank.
  QByteArray serialRaw;
  QByteArray serialHex;
};

// The answer in a datagram, or none when its first field is not the tag.
// Missing fields stay empty.
std::optional<DiscoveryAnswer> parseDiscoveryAnswer(const QByteArray& data);

// The traffic log's line of a datagram: its address, then the data; data that
// begins with "P2" (any case) shows as "P2 " and every further byte in hex
// with a blank after it. Only the first kLoggedBytes bytes are shown, then
// "..." when there are more: a datagram may hold up to 64 KB.
inline constexpr qsizetype kLoggedBytes = 256;
QByteArray udpLogLine(const QByteArray& address, const QByteArray& data);

} // namespace kzm1
