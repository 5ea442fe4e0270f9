// Feeds arbitrary set-up file contents to the main window as the program
// assembles it, then sends what it holds. No file may fail the load or the
// sends, whatever it holds: every names list holds exactly the rows of the
// unit type in force, the arrays sent in 0x7D payloads keep 7-bit values,
// the cue routing stays six 7-bit bytes, the key functions stay inside 0 to
// 100, no list cell (shown or hidden) is longer than 255 characters; the
// names go out as 0x09 with the type's 4 or 5 cue outputs and 0x0C with 3 cue
// inputs, no names message is over 128 bytes, and the only thing reported is
// a network name too long to send, which then is not sent.
//
// Seeds: fuzz/seeds/setup_file/ (many unit type sections, long fields, one
// section's repeated lines).
//
// Input: the file's bytes. The first byte, when there is one, also chooses
// the unit type (bits 0-1) and whether the key-function lists are filled
// (bit 2) before the load.

#include "assembled_window.h"
#include "editors/setup_file_reader.h"
#include "foundation/qzlistbox.h"

#include <QCoreApplication>

namespace {

kzm1fuzz::AssembledWindow* window = nullptr;
using kzm1fuzz::check;

// What the window sends.
struct Sent final : kzm1::TrafficWindow {
  void outlong(const QByteArray& m) override { messages << m; }
  void incack() override {}
  QByteArrayList messages;
};
Sent* sent = nullptr;

const kzm1::qzlistbox& list(const char* name) {
  return *window->main->find<kzm1::qzlistbox>(QString::fromLatin1(name));
}

int rows(const char* name) { return list(name).listCount(); }

bool cellsFit(const char* name) {
  const kzm1::qzlistbox& l = list(name);
  for (int r = 0; r < l.listCount(); ++r)
    for (int c = 0; c < kzm1::ListBox::kMaxColumns; ++c)
      if (l.cell(r, c).size() > kzm1::kLongestField) return false;
  return true;
}

// The names a name block of the message sent with `command` carries, each
// closed by its NUL; -1 when no such message was sent.
qsizetype namesSent(uint8_t command) {
  for (const QByteArray& m : sent->messages)
    if (uint8_t(m.at(3)) == command) return m.count('\0');
  return -1;
}

template <size_t N> bool sevenBit(const std::array<uint8_t, N>& a) {
  for (uint8_t b : a)
    if (b > 127) return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = kzm1fuzz::AssembledWindow::open(argc, argv);
  sent = new Sent;
  window->link.setTraffic(sent);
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
  window->dialogs.messages.clear();
  editors.setupFile.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

  const int cueOutputs = main.vortaflag == 0 ? 5 : 4;
  check(rows("lb_names") == editors.names.speakerRows());
  check(rows("lb_input") == 8);
  check(rows("lb_output") == 3);
  check(rows("lb_cues") == cueOutputs);
  check(rows("lb_qin") == 3);
  for (const char* name : {"lb_names", "lb_input", "lb_output", "lb_cues", "lb_qin"})
    check(cellsFit(name));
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
  check(window->dialogs.messages.isEmpty());
  sent->messages.clear();
  editors.names.Sendnames();
  for (const QByteArray& m : sent->messages) check(m.size() <= 128);
  check(namesSent(0x09) == cueOutputs);
  check(namesSent(0x0C) == 3);
  const QStringList& boxes = window->dialogs.messages;
  if (namesSent(0x0D) < 0)
    check(boxes.size() == 1 && boxes[0].startsWith(QLatin1String("Network name too long")));
  else
    check(boxes.isEmpty());
  // What the program's event loop does between two loads: without it the
  // signals the lists queue pile up, and the heap with them.
  QCoreApplication::sendPostedEvents();
  return 0;
}
