// Feeds arbitrary MIDI input to the receiver with the real main window
// attached: every answer the window and its screen take (the version answer,
// the front-panel reports, meter control changes, GPI inputs) and the load
// sequence's ticks in between, from any step.
//
// Input: byte 0 is the load sequence's step to start from; the rest is read
// as 4-byte input packets, with a window tick after every eighth packet.

#include "editors/assembly.h"
#include "fuzz_app.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "support/null_midi_device.h"

#include <cstddef>
#include <cstdint>

namespace {

struct World {
  kzm1test::NullMidiDevice device;
  kzm1test::DialogRecorder& dialogs;
  kzm1::Assembly assembly{
      {.device = &device, .dialogs = &dialogs, .settingsFile = false, .timers = false}};
  kzm1::Link& link = assembly.link();
  kzm1::Main* window = &assembly.window();
};
World* world = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kzm1test::DialogRecorder& dialogs = kzm1fuzz::startQt(argc, argv);
  world = new World{.dialogs = dialogs};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  kzm1::Main& w = *world->window;
  w.kstate = int8_t(data[0]);
  w.kstatedone = data[0] & 1;
  world->dialogs.messages.clear();
  int packets = 0;
  for (size_t i = 1; i + 4 <= size; i += 4) {
    const kzm1::Packet p{data[i], data[i + 1], data[i + 2], data[i + 3]};
    world->link.midisr.parsemidimb3(p);
    if (++packets % 8 == 0) w.Timer1_Action();
  }
  w.Timer1_Action();
  return 0;
}
