#pragma once
// One run of the program, after the QApplication exists: the MIDI device and
// the unit link, then the start-up of App (document types, menu bar,
// settings) and of the main window, which is created with every control,
// handed the link, opened and shown. The event loop is the caller's.
//
// It lives in the top layer because it brings every layer's control kinds
// together; the executable and the start-up benchmark both run it.

#include <memory>

namespace kzm1 {

class App;
class Link;
class MidiDevice;

class Program {
public:
  Program();
  ~Program(); // the window goes before the link, the link before the device
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

private:
  std::unique_ptr<MidiDevice> device_;
  std::unique_ptr<Link> link_;
  std::unique_ptr<App> app_;
};

} // namespace kzm1
