#pragma once
// The MIDI device seam over PortMidi (release 217). PortMidi is initialised
// when the device is made and terminated when it goes.

#include "link/midi_device.h"

#include <map>

namespace kzm1 {

class PortMidiDevice final : public MidiDevice {
public:
  PortMidiDevice();
  ~PortMidiDevice() override;
  PortMidiDevice(const PortMidiDevice&) = delete;
  PortMidiDevice& operator=(const PortMidiDevice&) = delete;

  // The result of the first Pm_Initialize (0: success).
  int initResult() const { return initResult_; }

  int countDevices() override;
  std::optional<MidiDeviceInfo> deviceInfo(int device) override;
  int reinitialise() override;
  int openInput(MidiStream& stream, int device, int bufferSize) override;
  int openOutput(MidiStream& stream, int device, int bufferSize, int latency) override;
  int poll(MidiStream stream) override;
  int read(MidiStream stream, MidiEvent& event) override;
  int writeSysEx(MidiStream stream, std::span<const uint8_t> message) override;
  int writeShort(MidiStream stream, int32_t message) override;
  int close(MidiStream stream) override;

private:
  // Closes every open stream, then terminates PortMidi.
  void closeAll();
  void* find(MidiStream stream) const;
  MidiStream keep(void* stream);

  int initResult_ = 0;
  std::map<MidiStream, void*> streams_; // PortMidiStream* by our number
  MidiStream next_ = 1;
};

} // namespace kzm1
