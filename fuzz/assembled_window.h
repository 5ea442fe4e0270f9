#pragma once
// The main window as the program assembles it, for the fuzz targets that feed
// it: offscreen with the run's dialog seam (fuzz_app.h), no MIDI device, the
// settings in the table only, both timers stopped, and its sends counted and
// dropped. Made once, in LLVMFuzzerInitialize:
//
//   window = kzm1fuzz::AssembledWindow::open(argc, argv);

#include "editors/assembly.h"
#include "editors/editors.h"
#include "fuzz_app.h"
#include "support/null_midi_device.h"

#include <cstdlib>

namespace kzm1fuzz {

struct Sink final : kzm1::TrafficWindow {
  void outlong(const QByteArray&) override { ++sent; }
  void incack() override {}
  qsizetype sent = 0;
};

struct AssembledWindow {
  kzm1test::NullMidiDevice device;
  Sink sink;
  kzm1test::DialogRecorder& dialogs;
  kzm1::Assembly assembly{{.device = &device,
                           .dialogs = &dialogs,
                           .settingsFile = false,
                           .timers = false,
                           .open = false}};
  kzm1::Link& link = assembly.link();
  kzm1::Main* main = &assembly.window();
  kzm1::Editors& editors = assembly.editors();

  // The QApplication and the opened window, for the rest of the run.
  static AssembledWindow* open(int* argc, char*** argv) {
    kzm1test::DialogRecorder& recorder = startQt(argc, argv);
    auto* w = new AssembledWindow{.dialogs = recorder};
    w->link.setTraffic(&w->sink);
    w->assembly.open();
    return w;
  }
};

// A broken promise ends the run as a crash, which libFuzzer reports.
inline void check(bool ok) {
  if (!ok) std::abort();
}

} // namespace kzm1fuzz
