#pragma once
// The MIDI device seam: exactly the PortMidi calls the program makes. The real
// implementation (PortMidiDevice) calls PortMidi; tests put a scripted peer
// behind it. Everything runs on the GUI thread.
//
// Streams are small positive numbers handed out by open; 0 is "no stream".
// Results follow PortMidi: 0 for success, a negative PortMidi error number
// otherwise (-9999 is "invalid device id").

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>

namespace kzm1 {

struct MidiDeviceInfo {
  QByteArray name;     // the device's name
  QByteArray interf;   // the name of its interface (ALSA, CoreMIDI, ...)
  bool input = false;  // the device has an input
  bool output = false; // the device has an output
};

// One event read from an input stream: its 32-bit message, status byte lowest.
struct MidiEvent {
  uint32_t message = 0;
  int32_t timestamp = 0;
};

using MidiStream = int;
inline constexpr MidiStream kNoStream = 0;

class MidiDevice {
public:
  virtual ~MidiDevice() = default;

  virtual int countDevices() = 0;
  // Information on a device number 0 .. count-1; none for a number out of range.
  virtual std::optional<MidiDeviceInfo> deviceInfo(int device) = 0;
  // Rebuilds the device list (PortMidi: terminate, then initialise). Streams
  // still open are invalid afterwards: close them first.
  virtual int reinitialise() = 0;

  virtual int openInput(MidiStream& stream, int device, int bufferSize) = 0;
  virtual int openOutput(MidiStream& stream, int device, int bufferSize, int latency) = 0;
  // 1: an event is pending; 0: none; negative: an error.
  virtual int poll(MidiStream stream) = 0;
  // Reads one event: the number of events read (1 or 0), or a negative error.
  virtual int read(MidiStream stream, MidiEvent& event) = 0;
  // Writes one system-exclusive message with time stamp 0. PortMidi reads up
  // to the F7, so `message` must end with its F7 (callers check the frame).
  virtual int writeSysEx(MidiStream stream, std::span<const uint8_t> message) = 0;
  virtual int writeShort(MidiStream stream, int32_t message) = 0;
  virtual int close(MidiStream stream) = 0;
};

} // namespace kzm1
