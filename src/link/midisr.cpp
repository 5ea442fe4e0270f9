/*
 * Sorts each incoming 4-byte packet. Data bytes and F0 go to the system-exclusive assembler, F7
 * finishes the message, and any other status is a channel or realtime message that `parsemidi`
 * logs. The assembler calls back `parsesysx` with a finished message, or `overflow` when the
 * message outgrows its buffer. `parsesysx` dispatches on the byte after F0, passes 0x7D and 0x7E
 * messages to the command modules and logs their answers.
 */
#include "link/midisr.h"

#include "foundation/qzsr.h"
#include "link/link.h"
#include "link/sysex_message.h"

namespace kzm1 {

void Midisr::parsemidimb3(const Packet& packet) {
  const auto onMessage = [this](auto buffer, int length) { parsesysx(buffer, length); };
  const auto onOverflow = [this] { overflow(); };
  // A first byte below 0x80 is a continuation packet of the message being assembled.
  if (packet[0] < 0x80 || packet[0] == kSysexStart)
    assembler_.data(packet, macflag, onMessage, onOverflow);
  else if (packet[0] == kSysexEnd)
    assembler_.end(onMessage, onOverflow);
  else
    parsemidi(packet);
}

void Midisr::parsemidi(const Packet& packet) {
  const uint8_t status = packet[0];
  const char* prefix = nullptr;
  if (status >= 0xF8)
    prefix = "realtime: ";
  else if (status >= 0xF0)
    return; // system common F1-F6: ignored (F7 completes a message)
  else
    switch (status & 0xF0) {
    case 0x80:
      prefix = "note off: ";
      break;
    case 0x90:
      return; // note on: neither logged nor acted on
    case 0xA0:
      prefix = "poly key pressure: ";
      break;
    case 0xB0:
      prefix = "control change: ";
      break;
    case 0xC0:
      prefix = "program change: ";
      break;
    case 0xD0:
      prefix = "Channel Pressure: ";
      break;
    // Only 0xE0 reaches here, since statuses below 0x80 go to the assembler.
    default:
      prefix = "Pitch Wheel: ";
      break;
    }
  const QByteArray bytes(reinterpret_cast<const char*>(packet.data()), 4);
  link_.inputLog().logInput(prefix + qzsr::mb2hex(bytes, 4));
  // For example B3 70 40 sets meter 0 to 0x40, and controller 0x77 sets meter 7.
  if ((status & 0xF0) == 0xB0 && packet[1] >= 112 && packet[1] <= 119)
    link_.readouts().Updmeters2(uint8_t(packet[1] - 112), packet[2]);
}

void Midisr::parsesysx(std::span<const uint8_t, SysexAssembler::kBufferSize> buffer, int length) {
  InputLog& log = link_.inputLog();
  const bool logging = log.logging();
  const QByteArray message(reinterpret_cast<const char*>(buffer.data()), length);
  // The hex text is built only while logging.
  const QByteArray raw = logging ? "parsesysx: " + qzsr::mb2hex(message, length) : QByteArray();
  QByteArray row = raw;
  switch (buffer[1]) {
  // A message with 0x00 here is dropped with no log row.
  case 0x00:
    return;
  case kId7d:
  case kId7e:
    // For example F0 7D 10 F7 has length 4, so its command byte would be the F7 itself.
    if (length < 5) {
      // Its command would lie at or behind the F7: not a message to act on.
      row += "malformed message";
      break;
    }
    row += (buffer[1] == kId7d ? link_.midi7d.parsemidi7d(SysexMessage(message))
                               : link_.midi7e.parsemidi7e(SysexMessage(message))) +
           ' ';
    break;
  case 0x7F:
    // These cases only label the row; nothing is acted on.
    switch (buffer[3]) {
    case 0x01:
      row += " Full Position";
      break;
    case 0x06:
      row += " Midi Command";
      break;
    case 0x07:
      row += " Midi Tally";
      break;
    default:
      break;
    }
    break;
  default:
    break;
  }
  // The handler may have changed the port window: ask again before writing.
  if (logging && log.logging()) log.logInput(row);
}

void Midisr::overflow() {
  InputLog& log = link_.inputLog();
  if (!log.logging()) return;
  const auto buffer = assembler_.buffer();
  // Only the first 8 bytes of the dropped message are logged.
  const QByteArray head(reinterpret_cast<const char*>(buffer.data()), 8);
  log.logInput("parsesysx: message longer than 128 bytes dropped: " + qzsr::mb2hex(head, 8) +
               "...");
}

} // namespace kzm1
