// The upload of the unit image: twelve steps, one per poll turn of the main
// window's tick, each sending at most one message.

#include "link/link.h"
#include "link/midi7d.h"

namespace kzm1 {

namespace {

template <size_t N> QByteArray slice(const std::array<uint8_t, N>& a, size_t first, size_t count) {
  return QByteArray(reinterpret_cast<const char*>(a.data() + first), qsizetype(count));
}

} // namespace

bool Midi7d::countPoll() {
  if (--timer7d >= 0) return false;
  timer7d = 20;
  return true;
}

void Midi7d::chkmidi7d() { link_.midi7e.chkmidi7e(); }

void Midi7d::send_input_trims() {
  cmdstring = "Input Trims";
  midistring7d(slice(inputtrim, 0, 14), 0x44);
}

void Midi7d::Sendvalues() {
  if (sendflag == 0) return;
  ProgressWindow& progress = link_.progress();
  if (sendflag < 1 || sendflag > 12) {
    cmdstring.clear();
    sendflag = 0;
    // The load sequence shares the progress window: leave it to a read in progress.
    const int32_t k = link_.state().kstate();
    if (k == 0 || k == 1) progress.hide();
    return;
  }

  const int32_t step = sendflag;
  // A step that sends nothing shows whatever label is left.
  QByteArray label = cmdstring;
  const auto send = [&](const char* text, const QByteArray& payload, uint8_t command) {
    label = cmdstring = text;
    midistring7d(payload, command);
  };
  const auto send7e = [&](const char* text, size_t first, uint8_t command) {
    label = cmdstring = text;
    link_.midi7e.midistring7e(slice(link_.midi7e.autosetup, first, 16), command);
  };

  switch (step) {
  case 1:
    progress.show();
    if (fsendtrims)
      send("Speaker trims", slice(maintrim, 0, 8) + slice(alttrim, 0, 8) + slice(minitrim, 0, 8),
           0x20);
    break;
  case 2:
    send("Nonvol Ram Config1", slice(nvramconfig, 0, 24), 0x21);
    break;
  case 3:
    send("Nonvol Ram Config2", slice(nvramconfig, 24, 24), 0x24);
    break;
  case 4:
    send7e("Auto Setup", 0, 0x36);
    break;
  case 5:
    send7e("Auto Setup2", 16, 0x37);
    break;
  case 6:
    send("Gains", slice(dorvigain, 0, 16), 0x23);
    break;
  case 7:
    send("Gains2", slice(dorvigain, 16, 16), 0x26);
    break;
  case 8:
    if (fsendtrims)
      send("trims 9-16", slice(maintrim, 8, 8) + slice(alttrim, 8, 8) + slice(minitrim, 8, 4),
           0x27);
    break;
  case 9:
    send("Mutes", slice(dorvimute, 0, 5), 0x36);
    break;
  case 10:
    send("Cues", link_.state().cueroute(), 0x32);
    break;
  case 11:
    send("Configu", slice(configu, 0, 32), 0x39);
    break;
  case 12:
    if (fsendtrims) {
      label = "Input Trims";
      send_input_trims();
    }
    break;
  }

  if (progress.isShown()) {
    progress.changeprocesslable(label);
    progress.changestateno(step);
  }
  cmdstring.clear();
  sendflag += 1;
  timer7d = 1;
}

} // namespace kzm1
