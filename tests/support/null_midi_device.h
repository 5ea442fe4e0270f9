#pragma once
// A MIDI device with no ports, for benchmarks and fuzz targets that drive the
// receiver and the command modules directly.

#include "link/midi_device.h"

namespace kzm1test {

struct NullMidiDevice final : kzm1::MidiDevice {
  int countDevices() override { return 0; }
  std::optional<kzm1::MidiDeviceInfo> deviceInfo(int) override { return std::nullopt; }
  int reinitialise() override { return 0; }
  int openInput(kzm1::MidiStream&, int, int) override { return -9999; }
  int openOutput(kzm1::MidiStream&, int, int, int) override { return -9999; }
  int poll(kzm1::MidiStream) override { return 0; }
  int read(kzm1::MidiStream, kzm1::MidiEvent&) override { return 0; }
  int writeSysEx(kzm1::MidiStream, std::span<const uint8_t>) override { return 0; }
  int writeShort(kzm1::MidiStream, int32_t) override { return 0; }
  int close(kzm1::MidiStream) override { return 0; }
};

} // namespace kzm1test
