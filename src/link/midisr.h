#pragma once
// The receiver `midisr`: takes every input packet of the port window's poll,
// reassembles system-exclusive messages, passes complete 0x7D and 0x7E
// messages to their command modules, turns control changes 112-119 on any
// channel into meter levels, and writes what it receives into the input log.

#include "link/sysex.h"
#include "link/sysex_assembler.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <span>

namespace kzm1 {

class Link;

class Midisr {
public:
  explicit Midisr(Link& link) : link_(link) {}

  // The device byte of every message the program sends.
  static constexpr uint8_t midiidbyte = kDeviceByte;

  // Packet-order option "mac i/p correct" (the port window's check box).
  bool macflag = false;
  // Configuration blocks the 0x7E reports 0x25, 0x2C and 0x26 fill; nothing reads them.
  std::array<uint8_t, 257> Uconfig{};
  std::array<uint8_t, 33> mconfig{};
  std::array<uint8_t, 33> iconfig{};

  // Entry point: one input event as four bytes.
  void parsemidimb3(const Packet& packet);

  const SysexAssembler& assembly() const { return assembler_; }

private:
  void parsemidi(const Packet& packet);
  void parsesysx(std::span<const uint8_t, SysexAssembler::kBufferSize> buffer, int length);
  void overflow();

  Link& link_;
  SysexAssembler assembler_;
};

} // namespace kzm1
