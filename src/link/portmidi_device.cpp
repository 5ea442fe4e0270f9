#include "link/portmidi_device.h"

#include <portmidi.h>
#include <vector>

#ifdef KZM1_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace kzm1 {

namespace {

#ifdef KZM1_HAVE_ALSA
// ALSA prints a line on stderr at every initialisation on a machine without
// sound cards; PortMidi reports the same as zero devices.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

int initialise() {
#ifdef KZM1_HAVE_ALSA
  snd_lib_error_set_handler(quietAlsa);
#endif
  return Pm_Initialize();
}

} // namespace

PortMidiDevice::PortMidiDevice() : initResult_(initialise()) {}

PortMidiDevice::~PortMidiDevice() { closeAll(); }

void PortMidiDevice::closeAll() {
  // Streams still open are closed first, as PortMidi would otherwise drop
  // them unclosed.
  for (auto& [id, stream] : streams_) Pm_Close(stream);
  streams_.clear();
  Pm_Terminate();
}

int PortMidiDevice::countDevices() { return Pm_CountDevices(); }

std::optional<MidiDeviceInfo> PortMidiDevice::deviceInfo(int device) {
  const PmDeviceInfo* info = Pm_GetDeviceInfo(device);
  if (!info) return std::nullopt;
  return MidiDeviceInfo{QByteArray(info->name ? info->name : ""),
                        QByteArray(info->interf ? info->interf : ""), info->input != 0,
                        info->output != 0};
}

int PortMidiDevice::reinitialise() {
  // Release 217 has no re-scan: terminate, then initialise.
  closeAll();
  return initialise();
}

int PortMidiDevice::openInput(MidiStream& stream, int device, int bufferSize) {
  PortMidiStream* s = nullptr;
  const PmError r = Pm_OpenInput(&s, device, nullptr, bufferSize, nullptr, nullptr);
  stream = r == pmNoError ? keep(s) : kNoStream;
  return r;
}

int PortMidiDevice::openOutput(MidiStream& stream, int device, int bufferSize, int latency) {
  PortMidiStream* s = nullptr;
  const PmError r = Pm_OpenOutput(&s, device, nullptr, bufferSize, nullptr, nullptr, latency);
  stream = r == pmNoError ? keep(s) : kNoStream;
  return r;
}

int PortMidiDevice::poll(MidiStream stream) {
  void* s = find(stream);
  return s ? Pm_Poll(s) : pmBadPtr;
}

int PortMidiDevice::read(MidiStream stream, MidiEvent& event) {
  void* s = find(stream);
  if (!s) return pmBadPtr;
  PmEvent e{};
  const int n = Pm_Read(s, &e, 1);
  if (n > 0) event = {uint32_t(e.message), e.timestamp};
  return n;
}

int PortMidiDevice::writeSysEx(MidiStream stream, std::span<const uint8_t> message) {
  void* s = find(stream);
  if (!s) return pmBadPtr;
  // PortMidi reads up to the F7: never hand it a buffer that lacks one.
  if (message.empty() || message.back() != 0xF7) return pmBadData;
  std::vector<unsigned char> copy(message.begin(), message.end()); // it takes a non-const pointer
  return Pm_WriteSysEx(s, 0, copy.data());
}

int PortMidiDevice::writeShort(MidiStream stream, int32_t message) {
  void* s = find(stream);
  return s ? Pm_WriteShort(s, 0, message) : pmBadPtr;
}

int PortMidiDevice::close(MidiStream stream) {
  void* s = find(stream);
  if (!s) return pmBadPtr;
  streams_.erase(stream);
  return Pm_Close(s);
}

void* PortMidiDevice::find(MidiStream stream) const {
  const auto it = streams_.find(stream);
  return it == streams_.end() ? nullptr : it->second;
}

MidiStream PortMidiDevice::keep(void* stream) {
  const MidiStream id = next_++;
  streams_[id] = stream;
  return id;
}

} // namespace kzm1
