// Feeds arbitrary set-up file contents to the main window as the program
// assembles it, then sends what it holds. No file may fail the load or the
// sends, whatever it holds: the lists keep the rows the sends and the unit
// type address, the arrays sent in 0x7D payloads keep 7-bit values, the cue
// routing stays six 7-bit bytes, the key functions stay inside 0 to 100,
// and nothing is reported.
//
// Input: the file's bytes. The first byte, when there is one, also chooses
// the unit type (bits 0-1) and whether the key-function lists are filled
// (bit 2) before the load.

#include "assembled_window.h"
#include "foundation/qzlistbox.h"

namespace {

kzm1fuzz::AssembledWindow* window = nullptr;
using kzm1fuzz::check;

int rows(const char* list) {
  return window->main->find<kzm1::qzlistbox>(QString::fromLatin1(list))->listCount();
}

template <size_t N> bool sevenBit(const std::array<uint8_t, N>& a) {
  for (uint8_t b : a)
    if (b > 127) return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = kzm1fuzz::AssembledWindow::open(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kzm1::Main& main = *window->main;
  kzm1::Editors& editors = window->editors;
  if (size > 0) {
    if ((data[0] & 3) != main.vortaflag) main.Setvorta1(data[0] & 3);
    if (data[0] & 4)
      editors.userKeys.loaddemouser();
    else
      editors.userKeys.Clearuser8();
  }
  editors.setupFile.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

  check(rows("lb_names") >= editors.names.speakerRows());
  check(rows("lb_input") >= 8);
  check(rows("lb_output") >= 3);
  check(rows("lb_qin") >= 3);
  const kzm1::Midi7d& image = window->link.midi7d;
  check(sevenBit(image.maintrim) && sevenBit(image.alttrim) && sevenBit(image.minitrim) &&
        sevenBit(image.inputtrim) && sevenBit(image.configu) && sevenBit(image.nvramconfig) &&
        sevenBit(image.dorvigain) && sevenBit(image.dorvimute));
  check(main.cueroute.isEmpty() || main.cueroute.size() == 6);
  for (const char b : main.cueroute) check(uint8_t(b) <= 127);
  for (int k = 0; k < kzm1::UserKeysEditor::kSelectors; ++k) {
    const kzm1::qzpopup* s = editors.userKeys.puser(k);
    check(s->func1 >= 0 && s->func1 <= 100 && s->func2 >= 0 && s->func2 <= 100);
  }
  check(!main.lumexupdate);

  // What the file left goes out whole: keys, names, the unit type's lists.
  editors.userKeys.Sendkeys();
  editors.names.Sendnames();
  check(window->dialogs.messages.isEmpty());
  return 0;
}
