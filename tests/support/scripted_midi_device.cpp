/*
 * Implements the scripted device's bookkeeping. Each successful open hands out a stream number,
 * kept in a map with its device and direction. Later calls look the stream up there and count a
 * missing or wrong-direction stream as misuse. Queued input words wait per device until an input
 * stream of that device polls and reads them. Writes are recorded, and system-exclusive ones are
 * also handed to onSysex inside the call.
 */
#include "support/scripted_midi_device.h"

namespace kzm1test {

// Byte 0 becomes the low byte, so F0 7D 7F 18 becomes the word 0x187F7DF0.
void ScriptedMidiDevice::queuePacket(int device, const kzm1::Packet& p) {
  queueEvent(device,
             uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// A 6-byte message gives two events; the second holds bytes 4 and 5, then two zeros.
void ScriptedMidiDevice::queueMessage(int device, const QByteArray& message) {
  for (qsizetype i = 0; i < message.size(); i += 4) {
    kzm1::Packet p{};
    for (qsizetype j = 0; j < 4 && i + j < message.size(); ++j)
      p[size_t(j)] = uint8_t(message[i + j]);
    queuePacket(device, p);
  }
}

int ScriptedMidiDevice::pending(int device) const {
  const auto it = input_.find(device);
  return it == input_.end() ? 0 : int(it->second.size());
}

int ScriptedMidiDevice::deviceOf(kzm1::MidiStream stream) const {
  const auto it = open_.find(stream);
  return it == open_.end() ? -1 : it->second.device;
}

int ScriptedMidiDevice::countDevices() {
  calls << QStringLiteral("countDevices");
  return int(ports.size());
}

std::optional<kzm1::MidiDeviceInfo> ScriptedMidiDevice::deviceInfo(int device) {
  if (device < 0 || device >= int(ports.size())) return std::nullopt;
  const Port& p = ports[size_t(device)];
  return kzm1::MidiDeviceInfo{p.name, p.interf, p.input, p.output};
}

int ScriptedMidiDevice::reinitialise() {
  calls << QStringLiteral("reinitialise");
  // Counted before the map is cleared; the dropped streams become unknown, so any later call on
  // them counts as misuse.
  openAtReinitialise += int(open_.size());
  open_.clear();
  return 0;
}

int ScriptedMidiDevice::open(kzm1::MidiStream& stream, int device, bool input) {
  calls << QStringLiteral("%1 %2").arg(input ? "openInput" : "openOutput").arg(device);
  // Cleared first so that every failure leaves the caller holding no stream.
  stream = kzm1::kNoStream;
  if (device < 0 || device >= int(ports.size())) return kInvalidDeviceId;
  const Port& p = ports[size_t(device)];
  if (p.openError != 0) return p.openError;
  if (input ? !p.input : !p.output) return kInvalidDeviceId;
  // Numbers start at 1 and are never reused, not even after a close or a re-initialise.
  stream = next_++;
  open_[stream] = {device, input};
  return 0;
}

int ScriptedMidiDevice::openInput(kzm1::MidiStream& stream, int device, int bufferSize) {
  (void)bufferSize;
  return open(stream, device, true);
}

int ScriptedMidiDevice::openOutput(kzm1::MidiStream& stream, int device, int bufferSize,
                                   int latency) {
  (void)bufferSize;
  (void)latency;
  return open(stream, device, false);
}

const ScriptedMidiDevice::Stream* ScriptedMidiDevice::find(kzm1::MidiStream stream, bool input) {
  const auto it = open_.find(stream);
  // An output stream passed to poll or read, or an input stream passed to a write, counts as
  // misuse just as a closed one does.
  if (it == open_.end() || it->second.input != input) {
    ++misuse;
    return nullptr;
  }
  return &it->second;
}

int ScriptedMidiDevice::poll(kzm1::MidiStream stream) {
  const Stream* s = find(stream, true);
  if (!s) return kBadPtr;
  if (pollError != 0) return pollError;
  return pending(s->device) > 0 ? 1 : 0;
}

int ScriptedMidiDevice::read(kzm1::MidiStream stream, kzm1::MidiEvent& event) {
  const Stream* s = find(stream, true);
  if (!s) return kBadPtr;
  if (readError != 0) return readError;
  // Operator [] makes an empty queue for a device that was never fed, and that reads as no event.
  auto& queue = input_[s->device];
  if (queue.empty()) return 0;
  event = {queue.front(), 0};
  queue.pop_front();
  return 1;
}

int ScriptedMidiDevice::writeSysEx(kzm1::MidiStream stream, std::span<const uint8_t> message) {
  // Logged before the stream check, so failed writes also show in calls.
  calls << QStringLiteral("writeSysEx %1").arg(stream);
  const Stream* s = find(stream, false);
  if (!s) return kBadPtr;
  if (writeError != 0) return writeError;
  const int device = s->device;
  const QByteArray bytes(reinterpret_cast<const char*>(message.data()), qsizetype(message.size()));
  sysex.push_back({device, bytes});
  // Runs after the message is recorded; a peer that answers here has its reply queued as input
  // before this write returns.
  if (onSysex) onSysex(device, bytes);
  return 0;
}

int ScriptedMidiDevice::writeShort(kzm1::MidiStream stream, int32_t message) {
  calls << QStringLiteral("writeShort %1").arg(stream);
  if (!find(stream, false)) return kBadPtr;
  if (writeError != 0) return writeError;
  shorts.push_back(message);
  return 0;
}

int ScriptedMidiDevice::close(kzm1::MidiStream stream) {
  calls << QStringLiteral("close %1").arg(stream);
  if (open_.erase(stream) == 0) {
    ++misuse;
    return kBadPtr;
  }
  return 0;
}

} // namespace kzm1test
