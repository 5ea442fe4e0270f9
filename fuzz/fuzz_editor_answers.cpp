// Feeds arbitrary 0x7D answers to the main window with its editors installed:
// the key-function names, the key block, every name answer, the default
// formats, the routing, the input trims and the Ravon and Lumex set-ups. No
// answer may fail, whatever it holds; the key-function list keeps its size,
// and the Lumex set-up holds only values the 0x2F message can carry back.
//
// Input: a sequence of records, each a command byte, a length byte and that
// many payload bytes (cut short at the end of the input). The first byte
// sets the link state (bit 0) and the unit type (bits 1-2).

#include "assembled_window.h"
#include "link/sysex.h"

namespace {
kzm1fuzz::AssembledWindow* window = nullptr;
using kzm1fuzz::check;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = kzm1fuzz::AssembledWindow::open(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  kzm1::Main& main = *window->main;
  main.fmidiok = data[0] & 1;
  const int32_t type = (data[0] >> 1) & 3;
  main.kstate = 0;
  if (type != main.vortaflag) main.Setvorta1(type); // four or five cue outputs
  for (size_t i = 1; i + 2 <= size;) {
    const uint8_t command = data[i];
    const size_t length = std::min<size_t>(data[i + 1], size - i - 2);
    const QByteArray payload(reinterpret_cast<const char*>(data + i + 2), qsizetype(length));
    i += 2 + length;
    window->link.midi7d.parsemidi7d(kzm1::SysexMessage(kzm1::frame7d(command, payload)));
    check(main.user8array.size() == 101);
    check(main.lumexupdate == false);
    check(main.elumex < 0x80 && main.flumex <= 3 && main.speakformat < 0x80);
  }
  check(window->dialogs.messages.isEmpty());
  return 0;
}
