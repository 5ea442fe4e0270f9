#pragma once
// Reassembly of system-exclusive messages from 4-byte input packets into one
// 128-byte buffer. A packet beginning with F0 starts a new zero-filled buffer;
// data packets append. The first F7 stored completes the message, handed on
// as the buffer and its length through the F7; everything after it, the rest
// of its packet included, is dropped up to the next F0, so a message is
// handed on at most once. A message that holds a byte at or above 0x80
// between its F0 and its F7 is not handed on at all. Bytes that would land
// past the buffer are dropped up to the next F0; an overlong message is
// reported once and never completes.
//
// With the packet-order option ("mac i/p correct") the F0 packet gives four
// bytes, the first continuation packet two and every later one three.

#include "link/sysex.h"

#include <array>
#include <span>

namespace kzm1 {

class SysexAssembler {
public:
  static constexpr int kBufferSize = 128;

  // A packet whose byte 0 is F0 (a new message) or a data byte below 0x80.
  // Calls onMessage(buffer, length) at each F7 and onOverflow() once for a
  // message longer than the buffer.
  template <class OnMessage, class OnOverflow>
  void data(const Packet& packet, bool macflag, OnMessage&& onMessage, OnOverflow&& onOverflow) {
    if (packet[0] == kSysexStart) {
      buffer_.fill(0);
      open_ = true;
      length_ = 0;
      packets_ = 0;
      broken_ = false;
      overflowNoted_ = false;
    } else {
      if (!open_) return; // nothing to continue before an F0 or after an F7
      // Only 0, 1 and "2 or more" matter; stopping at 2, an endless run of
      // data packets cannot overflow the count.
      if (packets_ < 2) ++packets_;
    }
    const int take = !macflag || packets_ == 0 ? 4 : packets_ == 1 ? 2 : 3;
    for (int i = 0; i < take && open_; ++i) store(packet[size_t(i)], onMessage, onOverflow);
  }

  // An F7 that arrives as the status byte of a packet.
  template <class OnMessage, class OnOverflow>
  void end(OnMessage&& onMessage, OnOverflow&& onOverflow) {
    if (open_) store(kSysexEnd, onMessage, onOverflow);
  }

  int length() const { return length_; }
  std::span<const uint8_t, kBufferSize> buffer() const { return buffer_; }

private:
  template <class OnMessage, class OnOverflow>
  void store(uint8_t b, OnMessage& onMessage, OnOverflow& onOverflow) {
    if (length_ >= kBufferSize) {
      // Too long for the buffer: said once, and the message never completes.
      if (!overflowNoted_) {
        overflowNoted_ = true;
        onOverflow();
      }
      return;
    }
    buffer_[size_t(length_++)] = b;
    if (b == kSysexEnd) {
      open_ = false;
      if (!broken_) onMessage(std::span<const uint8_t, kBufferSize>(buffer_), length_);
    } else if (b >= 0x80 && length_ > 1) {
      // A status byte inside the message: whatever it holds is not the unit's.
      broken_ = true;
    }
  }

  std::array<uint8_t, kBufferSize> buffer_{};
  bool open_ = false;   // an F0 came and neither its F7 nor the next F0 yet
  int length_ = 0;      // `sysxlen`
  int packets_ = 0;     // `midipacket`: continuation packets since the F0, counted up to 2
  bool broken_ = false; // a byte at or above 0x80 stands between the F0 and the F7
  bool overflowNoted_ = false;
};

} // namespace kzm1
