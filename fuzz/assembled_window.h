#pragma once
// The main window as the program assembles it, for the fuzz targets that feed
// it: offscreen with the run's dialog seam (fuzz_app.h), no MIDI device, the
// settings in the table only, both timers stopped, and its sends dropped.
// Made once, in LLVMFuzzerInitialize:
//
//   window = kzm1fuzz::AssembledWindow::open(argc, argv);
//
// A target that feeds the network page gives it a stand-in socket and
// interfaces through the network options (nothing goes on the network).

#include "check.h"
#include "editors/assembly.h"
#include "editors/editors.h"
#include "fuzz_app.h"
#include "support/null_midi_device.h"

#include <utility>

namespace kzm1fuzz {

struct Sink final : kzm1::TrafficWindow {
  void outlong(const QByteArray&) override {}
  void incack() override {}
};

struct AssembledWindow {
  AssembledWindow(kzm1test::DialogRecorder& recorder, kzm1::NetworkOptions network)
      : dialogs(recorder), assembly({.device = &device,
                                     .dialogs = &dialogs,
                                     .network = std::move(network),
                                     .settingsFile = false,
                                     .timers = false,
                                     .open = false}) {}

  kzm1test::NullMidiDevice device;
  Sink sink;
  kzm1test::DialogRecorder& dialogs;
  kzm1::Assembly assembly;
  kzm1::Link& link = assembly.link();
  kzm1::Main* main = &assembly.window();
  kzm1::Editors& editors = assembly.editors();

  // The QApplication and the opened window, for the rest of the run.
  static AssembledWindow* open(int* argc, char*** argv, kzm1::NetworkOptions network = {}) {
    kzm1test::DialogRecorder& recorder = startQt(argc, argv);
    auto* w = new AssembledWindow(recorder, std::move(network));
    w->link.setTraffic(&w->sink);
    w->assembly.open();
    return w;
  }
};

} // namespace kzm1fuzz
