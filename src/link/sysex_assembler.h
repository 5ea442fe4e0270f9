#pragma once
// Reassembly of system-exclusive messages from 4-byte input packets into one
// 128-byte buffer. A packet beginning with F0 starts a new zero-filled buffer;
// data packets append; every F7 stored completes a message, handed on as the
// buffer and its length through the F7 (the rest of that packet is still
// stored behind it). Bytes that would land past the buffer are dropped up to
// the next F0; an overlong message is reported once and never completes.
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
      started_ = true;
      length_ = 0;
      packets_ = 0;
      completed_ = false;
      overflowNoted_ = false;
    } else {
      if (!started_) return; // nothing to continue before the first F0
      // Only 0, 1 and "2 or more" matter; stopping at 2, an endless run of
      // data packets cannot overflow the count.
      if (packets_ < 2) ++packets_;
    }
    const int take = !macflag || packets_ == 0 ? 4 : packets_ == 1 ? 2 : 3;
    for (int i = 0; i < take; ++i) store(packet[size_t(i)], onMessage, onOverflow);
  }

  // An F7 that arrives as the status byte of a packet.
  template <class OnMessage, class OnOverflow>
  void end(OnMessage&& onMessage, OnOverflow&& onOverflow) {
    if (started_) store(kSysexEnd, onMessage, onOverflow);
  }

  int length() const { return length_; }
  std::span<const uint8_t, kBufferSize> buffer() const { return buffer_; }

private:
  template <class OnMessage, class OnOverflow>
  void store(uint8_t b, OnMessage& onMessage, OnOverflow& onOverflow) {
    if (length_ >= kBufferSize) {
      // Bytes behind a complete message are dropped quietly; an unfinished
      // one is too long for the buffer.
      if (!completed_ && !overflowNoted_) {
        overflowNoted_ = true;
        onOverflow();
      }
      return;
    }
    buffer_[size_t(length_++)] = b;
    if (b == kSysexEnd) {
      completed_ = true;
      onMessage(std::span<const uint8_t, kBufferSize>(buffer_), length_);
    }
  }

  std::array<uint8_t, kBufferSize> buffer_{};
  bool started_ = false;
  int length_ = 0;  // `sysxlen`
  int packets_ = 0; // `midipacket`: continuation packets since the F0, counted up to 2
  bool completed_ = false;
  bool overflowNoted_ = false;
};

} // namespace kzm1
