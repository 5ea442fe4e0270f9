#pragma once
// A scripted peer behind the MIDI device seam: lists the ports a test gives
// it, opens streams (or fails with a set error), records every call and every
// message written, and delivers queued input events to the input stream of
// their device. A peer such as SimulatedUnit answers written messages through
// onSysex.

#include "link/midi_device.h"
#include "link/sysex.h"

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace kzm1test {

class ScriptedMidiDevice : public kzm1::MidiDevice {
public:
  struct Port {
    QByteArray name;
    QByteArray interf = "ALSA";
    bool input = false;
    bool output = false;
    int openError = 0; // returned by the next opens of this device when not 0
  };
  struct Written {
    int device;
    QByteArray bytes;
  };

  // The devices listed, by device number.
  std::vector<Port> ports;

  // Every call, e.g. "openInput 2", "close 1", "reinitialise", "writeSysEx 3".
  QStringList calls;
  std::vector<Written> sysex;  // every system-exclusive message written
  std::vector<int32_t> shorts; // every short message written
  // Called after each system-exclusive write with the output's device number.
  std::function<void(int device, const QByteArray& message)> onSysex;

  int writeError = 0; // returned by every write when not 0
  int pollError = 0;  // returned by every poll when not 0 (1: an event waits, always)
  int readError = 0;  // returned by every read when not 0
  // Calls on a stream that is not open (after its close or a re-initialise).
  int misuse = 0;
  // Streams that were still open when the device list was re-initialised.
  int openAtReinitialise = 0;

  int addPort(Port port) {
    ports.push_back(std::move(port));
    return int(ports.size()) - 1;
  }

  // Input for the device's input stream, read in order.
  void queueEvent(int device, uint32_t message) { input_[device].push_back(message); }
  void queuePacket(int device, const kzm1::Packet& p);
  // Splits a message into 4-byte events, the last one padded with zeros.
  void queueMessage(int device, const QByteArray& message);
  int pending(int device) const;

  bool isOpen(kzm1::MidiStream stream) const { return open_.count(stream) != 0; }
  int openStreams() const { return int(open_.size()); }
  // The device of an open stream, or -1.
  int deviceOf(kzm1::MidiStream stream) const;

  int countDevices() override;
  std::optional<kzm1::MidiDeviceInfo> deviceInfo(int device) override;
  int reinitialise() override;
  int openInput(kzm1::MidiStream& stream, int device, int bufferSize) override;
  int openOutput(kzm1::MidiStream& stream, int device, int bufferSize, int latency) override;
  int poll(kzm1::MidiStream stream) override;
  int read(kzm1::MidiStream stream, kzm1::MidiEvent& event) override;
  int writeSysEx(kzm1::MidiStream stream, std::span<const uint8_t> message) override;
  int writeShort(kzm1::MidiStream stream, int32_t message) override;
  int close(kzm1::MidiStream stream) override;

  static constexpr int kInvalidDeviceId = -9999;
  static constexpr int kBadPtr = -9996;

private:
  struct Stream {
    int device;
    bool input;
  };
  int open(kzm1::MidiStream& stream, int device, bool input);
  const Stream* find(kzm1::MidiStream stream, bool input);

  std::map<kzm1::MidiStream, Stream> open_;
  std::map<int, std::deque<uint32_t>> input_;
  kzm1::MidiStream next_ = 1;
};

} // namespace kzm1test
