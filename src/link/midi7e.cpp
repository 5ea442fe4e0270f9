/*
 * Sends 0x7E messages over the MIDI traffic path and decodes received ones: 0x7F counts an
 * acknowledgement, and the others are unpacked from their 7-bit groups and, by command, written
 * into config tables, the automatic set-up table or the main window's readouts. Each branch
 * returns the message's log name.
 */
#include "link/midi7e.h"

#include "foundation/qzsr.h"
#include "link/link.h"
#include "link/sysex.h"

namespace kzm1 {

namespace {

// Stores the configuration block of a report: p0 is the first entry, p1 ..
// the values, up to the array's end.
template <size_t N> void configBlock(std::array<uint8_t, N>& array, const QByteArray& p) {
  if (p.isEmpty()) return;
  // p[0] is the starting entry: p = {3, a, b} writes a into entry 3 and b into entry 4, and
  // entries past the array's end are skipped.
  const size_t first = uint8_t(p[0]);
  for (qsizetype i = 1; i < p.size() && first + size_t(i - 1) < N; ++i)
    array[first + size_t(i - 1)] = uint8_t(p[i]);
}

QByteArray hexPair(const QByteArray& p, int a, int b) {
  return qzsr::byte2hex(uint8_t(p[a])) + '.' + qzsr::byte2hex(uint8_t(p[b]));
}

QByteArray dotted(const QByteArray& p, int first) {
  QByteArray s;
  for (int i = first; i < first + 4; ++i) {
    if (i > first) s += '.';
    s += QByteArray::number(uint8_t(p[i]));
  }
  return s;
}

} // namespace

void Midi7e::cmd7e(uint8_t command) { link_.traffic().outlong(*frame7e(command, {})); }

bool Midi7e::mb7esend(uint8_t command, const QByteArray& data) {
  const auto message = frame7e(command, bytesOf(data));
  // frame7e gives no message for an over-long payload; then nothing goes out and the caller gets
  // false.
  if (!message) return false;
  link_.traffic().outlong(*message);
  return true;
}

// The poll turn reaches the upload step here, since Midi7d::chkmidi7d forwards to this.
void Midi7e::chkmidi7e() { link_.midi7d.Sendvalues(); }

QByteArray Midi7e::parsemidi7e(const SysexMessage& message) {
  const uint8_t command = message.command();
  if (command == 0x7E) return {};
  if (command == 0x7F) {
    link_.traffic().incack();
    return "ack";
  }
  const Payload7e unpacked = unpack7e(bytesOf(message.bytes()));
  const QByteArray& p = unpacked.data;
  switch (command) {
  case 0x21:
    revision(unpacked);
    return " revision data";
  case 0x24:
    if (!p.isEmpty()) link_.readouts().gpindisplay(uint8_t(p[0]));
    return " GPI Input data";
  case 0x25:
    configBlock(link_.midisr.Uconfig, p);
    return " unit config";
  case 0x26:
    configBlock(link_.midisr.iconfig, p);
    return " interface config data";
  case 0x27:
    return " Sync Error";
  case 0x28:
    return " System Status";
  case 0x29:
    return " Error Message";
  case 0x2A:
    return " RS422 Status";
  case 0x2B:
    return " RS422 Rec Rdy";
  case 0x2C:
    configBlock(link_.midisr.mconfig, p);
    return " midi config data";
  case 0x2D:
    return " Midi Rec Rdy";
  case 0x2E:
    return "Front panel LED data";
  case 0x35:
    // Up to 32 entries are copied, and the load state advances even after a short answer.
    for (qsizetype i = 0; i < p.size() && i < qsizetype(autosetup.size()); ++i)
      autosetup[size_t(i)] = uint8_t(p[i]);
    link_.state().advanceKstate();
    return "auto setup";
  case 0x40:
    return "Signature";
  case 0x43:
    address(message, p);
    return "IP Address";
  default:
    return {};
  }
}

void Midi7e::revision(const Payload7e& unpacked) {
  const QByteArray& p = unpacked.data;
  UnitReadouts& r = link_.readouts();
  // Core comes from bytes 2-3, its build from 4-5 and the hardware from 0-1; nothing is shown
  // unless all six bytes arrived.
  if (p.size() >= 6)
    r.setCorerev("Core " + hexPair(p, 2, 3) + " Build " + hexPair(p, 4, 5) + " HW " +
                 hexPair(p, 0, 1));
  // A payload count of 6 clears the main revision; otherwise bytes 6-9 give it when present.
  if (unpacked.count == 6)
    r.setMainrev({});
  else if (p.size() >= 10)
    r.setMainrev("Main " + hexPair(p, 6, 7) + " Build " + hexPair(p, 8, 9));
}

void Midi7e::address(const SysexMessage& message, const QByteArray& p) {
  UnitReadouts& r = link_.readouts();
  if (p.size() >= 4) r.setIpAddress(dotted(p, 0));
  // The mask needs bytes 4-7 and a message longer than 12 bytes; an address-only answer leaves the
  // mask readout as it was.
  if (message.length() > 12 && p.size() >= 8) r.setIpMask(dotted(p, 4));
}

} // namespace kzm1
