#pragma once
// The port window as the command modules and the receiver see it: the one
// MIDI send path with its acknowledgement counter, and the input log. The
// link routes both to the port window `midiio`; benchmarks and fuzz targets
// put their own behind them.

#include <QByteArray>

namespace kzm1 {

class TrafficWindow {
public:
  virtual ~TrafficWindow() = default;
  // Sends one complete system-exclusive message (the port window's `outlong`).
  virtual void outlong(const QByteArray& message) = 0;
  // Counts one acknowledgement from the unit.
  virtual void incack() = 0;
};

class InputLog {
public:
  virtual ~InputLog() = default;
  // Whether received system-exclusive messages are logged (the port window's
  // `fvisible`); channel and real-time rows are written either way.
  virtual bool logging() const = 0;
  // Inserts a row at the top of "Input Events".
  virtual void logInput(const QByteArray& row) = 0;
};

} // namespace kzm1
