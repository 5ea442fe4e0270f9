#pragma once
// The window as the program assembles it, on the scripted MIDI peer with the
// simulated unit on its ports, the settings in the table only, dialogs
// recorded and both timers stopped: the tools and benchmarks that drive a read
// of the unit by hand start from here.
//
//   SimulatedWindow sim;       // opened: the link armed the read
//   sim.read();                // ticks until the read has ended
//   sim.window().TabPanel1()->setValue(kzm1::Main::kMeters);
//   sim.tick();

#include "editors/assembly.h"
#include "foundation/config.h"
#include "link/link.h"
#include "link/midi_timer.h"
#include "link/midiio.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/simulated_unit.h"

#include <memory>
#include <optional>

namespace kzm1test {

class SimulatedWindow {
public:
  explicit SimulatedWindow(std::optional<int32_t> availableHeight = std::nullopt) {
    kzm1::config::resetForTests();
    kzm1::config::putstring("Minport", unit_.portRow().toUtf8());
    kzm1::config::putstring("Moutport", unit_.portRow().toUtf8());
    assembly_ = std::make_unique<kzm1::Assembly>(kzm1::AssemblyOptions{
        .device = &midi_,
        .settingsFile = false,
        .timers = false,
        .availableHeight = availableHeight,
    });
  }

  kzm1::Assembly& assembly() const { return *assembly_; }
  kzm1::Main& window() const { return assembly_->window(); }
  SimulatedUnit& unit() { return unit_; }
  DialogRecorder& dialogs() { return *dialogs_; }

  // One tick of the window, then the port window's input poll.
  void tick() {
    window().Timer1_Action();
    assembly_->link().midiio().miditimer1()->Action();
  }
  // Ticks until the read has ended (at least twice, at most `limit` times);
  // returns the ticks taken.
  int read(int limit = 400) {
    int t = 0;
    while (t < limit && (t < 2 || window().kstate != 0)) {
      tick();
      ++t;
    }
    return t;
  }

private:
  ScopedDialogRecorder dialogs_;
  ScriptedMidiDevice midi_;
  SimulatedUnit unit_{midi_};
  std::unique_ptr<kzm1::Assembly> assembly_;
};

} // namespace kzm1test
