#pragma once
// The port window's input poll `miditimer`: every 50 ms while it repeats, it
// reads every event pending on the input stream and hands each on as a
// 4-byte packet (newdata), each handled to its end before the next is read.

#include "foundation/tick_timer.h"
#include "link/midi_device.h"
#include "link/sysex.h"

#include <QObject>
#include <functional>

namespace kzm1 {

class MidiTimer : public QObject {
  Q_OBJECT
public:
  // `input` answers the input list's current stream (kNoStream for none).
  MidiTimer(MidiDevice& device, std::function<MidiStream()> input, QObject* parent = nullptr);

  // Switches between off and repeating (every 50 ms).
  void setRepeating(bool on);
  bool repeating() const { return timer_.isActive(); }

  // One tick: reads until nothing is pending. A poll or read error ends the
  // tick (PortMidi keeps reporting it, so polling on would never end).
  void Action();

  std::function<void(const Packet& packet)> newdata;

  MidiEvent d; // the event read last
  Packet s{};  // the last packet

private:
  MidiDevice& device_;
  std::function<MidiStream()> input_;
  TickTimer timer_;
};

} // namespace kzm1
