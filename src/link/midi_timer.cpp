#include "link/midi_timer.h"

namespace kzm1 {

MidiTimer::MidiTimer(MidiDevice& device, std::function<MidiStream()> input, QObject* parent)
    : QObject(parent), device_(device), input_(std::move(input)), timer_([this] { Action(); }, 50) {
}

void MidiTimer::setRepeating(bool on) {
  if (on)
    timer_.start();
  else
    timer_.stop();
}

void MidiTimer::Action() {
  // The stream is asked for again at every event: a handler may change the port.
  // A read that gives nothing ends the tick too, so a device that keeps
  // saying an event waits cannot hold the program here.
  for (;;) {
    const MidiStream stream = input_();
    if (stream == kNoStream || device_.poll(stream) <= 0) return;
    const int n = device_.read(stream, d);
    if (n <= 0) return;
    for (size_t i = 0; i < 4; ++i) s[i] = uint8_t(d.message >> (8 * i));
    if (newdata) newdata(s);
  }
}

} // namespace kzm1
