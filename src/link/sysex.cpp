/*
 * Builds and reads the unit's system-exclusive frames. frame7d wraps a payload unchanged. frame7e
 * lays the payload out group by group, leaving each group's eighth slot free, and hands the buffer
 * to midi8bit. midi8bit writes the header, packs each group with h82m7, places the F7 and trims
 * the buffer. unpack7e undoes that packing, and checkFrame is the gate for anything sent.
 */
#include "link/sysex.h"

#include <algorithm>

namespace kzm1 {

QByteArray frame7d(uint8_t command, const QByteArray& payload) {
  QByteArray m;
  // Five framing bytes: F0, the id, the device byte, the command and F7.
  m.reserve(payload.size() + 5);
  m.append(char(kSysexStart)).append(char(kId7d)).append(char(kDeviceByte)).append(char(command));
  m.append(payload).append(char(kSysexEnd));
  return m;
}

QByteArray mb7d2string(std::span<const uint8_t> message) {
  QByteArray s;
  // Starts after F0, id, device and command.
  for (size_t i = 4; i < message.size() && message[i] <= 0x7F; ++i) s.append(char(message[i]));
  return s;
}

void h82m7(QByteArray& message, int start, int count) {
  uint8_t t = 0;
  for (int i = 0; i < count; ++i) {
    // Shifting before adding puts the group's first byte in the highest used bit. For bytes 81 05
    // 90, t goes 1, 2, 5 (binary 101), so byte 0 is in bit 2 = k-1-0.
    t = uint8_t(t * 2);
    const uint8_t b = uint8_t(message[start + i]);
    if (b & 0x80) {
      message[start + i] = char(b & 0x7F);
      t += 1;
    }
  }
  message[start + count] = char(t);
}

namespace {
// Rounds n/7 up: 0 gives 0, 7 gives 1, 8 gives 2.
int groupsFor(int n) { return n / 7 + (n % 7 != 0 ? 1 : 0); }
} // namespace

bool midi8bit(QByteArray& message) {
  if (message.size() < 5) return false;
  const int n = uint8_t(message[4]);
  if (n > 0x7F) return false;
  const int groups = groupsFor(n);
  // Five header bytes plus the F7. For n = 8: two groups, length 16, F7 at offset 15.
  const int length = 6 + n + groups;
  if (message.size() < length) message.resize(length, '\0');
  message[0] = char(kSysexStart);
  message[1] = char(kId7e);
  message[2] = char(kDeviceByte);
  // Group g starts at 5 + 8g, and only the last group may be short. For n = 8, group 1 holds one
  // byte at 13, with its top-bits byte at 14.
  for (int g = 0; g < groups; ++g) h82m7(message, 5 + 8 * g, std::min(7, n - 7 * g));
  message[5 + n + groups] = char(kSysexEnd);
  message.truncate(length);
  return true;
}

std::optional<QByteArray> frame7e(uint8_t command, std::span<const uint8_t> payload) {
  const int n = int(payload.size());
  if (n > 0x7F) return std::nullopt;
  QByteArray m(6 + n + groupsFor(n), '\0');
  m[3] = char(command);
  m[4] = char(n);
  // Skips every eighth slot for the top-bits byte: j = 7 lands at 13, not 12.
  for (int j = 0; j < n; ++j) m[5 + j + j / 7] = char(payload[size_t(j)]);
  // n is already at most 127 here, so midi8bit accepts the buffer.
  midi8bit(m);
  return m;
}

Payload7e unpack7e(std::span<const uint8_t> message) {
  Payload7e p;
  const size_t length = message.size();
  if (length < 6) return p; // F0 7E dev cmd F7: no count
  p.count = message[4];
  const size_t end = length - 1; // the F7
  int left = p.count;
  size_t source = 5;
  while (left > 0) {
    const int k = std::min(7, left);
    const size_t top = source + size_t(k);
    // A cut-short message yields only its complete groups, so data may hold fewer than count
    // bytes.
    if (top >= end) break; // the group's top bits are not held
    const uint8_t bits = message[top];
    for (int i = 0; i < k; ++i) {
      uint8_t b = message[source + size_t(i)];
      // Bit k-1-i for byte i is the order h82m7 writes.
      if (bits & (1u << (k - 1 - i))) b = uint8_t(b + 0x80);
      p.data.append(char(b));
    }
    left -= k;
    source += 8;
  }
  return p;
}

FrameCheck checkFrame(std::span<const uint8_t> message) {
  if (message.size() < 2 || message.front() != kSysexStart || message.back() != kSysexEnd)
    return FrameCheck::NotFramed;
  // Only the bytes between the two ends are checked.
  for (size_t i = 1; i + 1 < message.size(); ++i)
    if (message[i] > 0x7F) return FrameCheck::HighByte;
  return FrameCheck::Ok;
}

} // namespace kzm1
