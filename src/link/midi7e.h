#pragma once
// The unit's second command set `midi7e` (ID byte 0x7E): every message carries
// a byte count and its payload in 7-bit groups. Reads the unit's revisions,
// network address and automatic set-up, sends the automatic set-up and the
// general-purpose outputs, counts acknowledgements. Every 0x7E message goes
// over MIDI.

#include "link/sysex.h"
#include "link/sysex_message.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace kzm1 {

class Link;

class Midi7e {
public:
  explicit Midi7e(Link& link) : link_(link) {}

  // The automatic set-up table, part of the unit image.
  std::array<uint8_t, 32> autosetup{};

  // The request for the unit's software revisions (answered by 0x21).
  static constexpr uint8_t kRevisionRequest = 0x11;

  // The bare request F0 7E dev command 00 F7.
  void cmd7e(uint8_t command);
  // Sends `data` as the payload of `command` (at most 127 bytes; a longer
  // payload is refused and nothing is sent; returns whether it was sent).
  bool mb7esend(uint8_t command, const QByteArray& data);
  bool midistring7e(const QByteArray& data, uint8_t command) { return mb7esend(command, data); }

  // Acts on a received message (at least five bytes) and returns its log name.
  QByteArray parsemidi7e(const SysexMessage& message);

  // The poll entry of the command modules: runs the upload step.
  void chkmidi7e();

private:
  void revision(const Payload7e& unpacked);
  void address(const SysexMessage& message, const QByteArray& p);

  Link& link_;
};

} // namespace kzm1
