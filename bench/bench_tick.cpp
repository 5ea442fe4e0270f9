// One idle tick of the main window's 50 ms timer on a page other than
// Meters: the load sequence idle, no upload, no Lumex change. The window is
// the real one, opened on a link without MIDI ports.

#include "bench_app.h"
#include "editors/assembly.h"
#include "form/tab_panel.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/null_midi_device.h"

#include <benchmark/benchmark.h>

namespace {

void BM_IdleTick(benchmark::State& state) {
  kzm1test::NullMidiDevice device;
  kzm1test::DialogRecorder dialogs;
  kzm1::Assembly assembly(
      {.device = &device, .dialogs = &dialogs, .settingsFile = false, .timers = false});
  kzm1::Main& window = assembly.window();
  window.TabPanel1()->setValue(int(state.range(0)));
  window.Timer1_Action(); // the page switch armed the sequence: 1 -> 2 ...
  window.kstate = 0;      // ... keep it idle
  for (auto _ : state) window.Timer1_Action();
  if (window.kstate != 0) state.SkipWithError("the load sequence ran");
}
BENCHMARK(BM_IdleTick)
    ->Arg(kzm1::Main::kConnect)
    ->Arg(kzm1::Main::kNames)
    ->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) { return kzm1bench::runWindowBenchmarks(argc, argv); }
