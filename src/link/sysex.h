#pragma once
// The unit's system-exclusive frames as pure functions over bytes: framing of
// the 0x7D set, the 7-bit packing of the 0x7E set, and the check every frame
// passes before it goes to the MIDI output.
//
//   0x7D: F0 7D dev cmd payload... F7          (payload sent as it is)
//   0x7E: F0 7E dev cmd n groups... F7         (n payload bytes in groups of up
//         to seven with bit 7 cleared, each followed by a byte holding those
//         bits: payload byte i of a k-byte group in bit k-1-i)

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kzm1 {

// One input event as four raw bytes, least significant byte of the event first.
using Packet = std::array<uint8_t, 4>;

inline constexpr uint8_t kSysexStart = 0xF0;
inline constexpr uint8_t kSysexEnd = 0xF7;
inline constexpr uint8_t kId7d = 0x7D;
inline constexpr uint8_t kId7e = 0x7E;
// The device byte every sent message carries at offset 2 (`midisr.midiidbyte`).
inline constexpr uint8_t kDeviceByte = 0x7F;

inline std::span<const uint8_t> bytesOf(const QByteArray& a) {
  return {reinterpret_cast<const uint8_t*>(a.constData()), size_t(a.size())};
}

// F0 7D dev command payload F7.
QByteArray frame7d(uint8_t command, const QByteArray& payload);
// The payload of a received message from offset 4 up to, not including, the
// first byte above 0x7F (its F7); the NUL bytes between names stay.
QByteArray mb7d2string(std::span<const uint8_t> message);

// Packs the group of `count` bytes at `start` in place and writes its
// top-bits byte at start + count (which must lie inside `message`).
void h82m7(QByteArray& message, int start, int count);
// Completes a 0x7E message whose command (offset 3), count n (offset 4) and
// payload are in place, the payload placed group by group from offset 5 with
// each group's eighth byte left free: writes F0 7E dev, packs the groups, puts
// the F7 and cuts (or grows) the buffer to 6 + n + groups bytes. A count that
// does not fit in seven bits is refused: false, and `message` is untouched.
bool midi8bit(QByteArray& message);
// The whole 0x7E message for a payload; none when the payload has more than
// 127 bytes (its count would not fit in seven bits).
std::optional<QByteArray> frame7e(uint8_t command, std::span<const uint8_t> payload);

// What a received 0x7E message holds: the count n (offset 4; 0 for a message
// of five bytes) and the payload of the groups, laid out by n, whose top-bits
// byte lies before the F7, at most n bytes.
struct Payload7e {
  int count = 0;
  QByteArray data;
};
// `message` runs from its F0 to its F7.
Payload7e unpack7e(std::span<const uint8_t> message);

// Whether a buffer may go to the MIDI output: it begins with F0, ends with F7
// and holds no byte above 0x7F in between (such a byte would end or corrupt
// the frame on the wire).
enum class FrameCheck { Ok, NotFramed, HighByte };
FrameCheck checkFrame(std::span<const uint8_t> message);

} // namespace kzm1
