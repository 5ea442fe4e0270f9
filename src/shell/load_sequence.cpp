// The load sequence `statemcn`: reads the unit's whole set-up, one step per
// tick. Each odd step sends one request and shows its text, and moves on to
// the even step at once; each even step waits until the handler of the
// matching answer adds one to `kstate`.
//
// The read runs while `kstate` is 2 to 66, whether or not the progress window
// is shown (the upload shares that window and may hide it): each such step
// shows the window when it is hidden, so no request is ever sent twice. Step
// 66 leaves the window to an upload that still runs. A `kstate` past 66 (an
// answer or "Skip" between the tick that set 66 and the next) ends the read
// like 66.
//
// A step whose work fails (an editor call throws) counts as done: `kstate`
// moves on as if the step had returned, so the step never repeats and its
// error shows once; the error then ends the tick after the rest of its work
// (main_tick.cpp). A wait whose request never went out ends with "Skip".

#include "foundation/dialogs.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "shell/messw.h"

#include <QLabel>
#include <exception>

namespace kzm1 {

namespace {

constexpr int32_t kLastStep = 66;

// The odd steps that send one bare 0x7D request, with their texts.
struct Request {
  int32_t step;
  uint8_t command;
  const char* text;
};
constexpr Request kRequests[] = {
    {9, 0x10, "Loading Speaker Names 1-8"},
    {11, 0x17, "Loading Speaker Names 9-16"},
    {13, 0x11, "Loading Meter Names"},
    {15, 0x12, "Loading Input Names"},
    {19, 0x13, "Loading Output Names"},
    {21, 0x16, "Loading GPO3 Name"},
    {23, 0x1B, "Loading Cue Names"},
    {25, 0x1C, "Loading Trims"},
    {27, 0x28, "Trims 9-16"},
    {29, 0x1D, "Loading NVRAM Config"},
    {31, 0x29, "nvramconfig2"},
    {35, 0x1F, "Loading Dorvi Gain"},
    {37, 0x35, "Loading KZM-1 mutes"},
    {39, 0x31, "Loading Cues Page"},
    {41, 0x37, "Loading Cuein names"},
    {43, 0x38, "Loading Configu"},
    {45, 0x2A, "Loading Speaker Names 17-24"},
    {47, 0x2B, "Loading Speaker Names 25-32"},
    {49, 0x3A, "Loading Alt Speak Names 1-8"},
    {51, 0x3B, "Loading Alt Speak Names 9-16"},
    {53, 0x3C, "Loading Alt Speak Names 17-24"},
    {55, 0x3D, "Loading Alt Speak Names 25-32"},
    {57, 0x3E, "Loading Mini Speak Names 1-8"},
    {59, 0x3F, "Loading Mini Speak Names 9-16"},
    {61, 0x4B, "Get Default Format"},
    {63, 0x4D, "Get Default Format"},
};

const Request* requestOf(int32_t step) {
  for (const Request& r : kRequests)
    if (r.step == step) return &r;
  return nullptr;
}

} // namespace

void Main::statemcn() {
  if (kstate > kLastStep) kstate = kLastStep;
  lstate_->setText(QString::number(kstate));
  const bool reading = kstate >= 2 && kstate < kLastStep;
  if (reading && !progress().isShown()) progress().show();

  QByteArray text;
  const int32_t step = kstate;
  std::exception_ptr failure;
  try {
    runStep(text);
  } catch (...) {
    failure = std::current_exception();
  }

  if (reading) {
    progress().changestateno(kstate);
    if (!text.isEmpty()) progress().changeprocesslable(text);
    // A failed step that did not move the sequence itself moves on as a
    // step with a text does.
    if (!text.isEmpty() || (failure && kstate == step)) kstate += 1;
  }
  if (failure) std::rethrow_exception(failure);
}

void Main::runStep(QByteArray& text) {
  Link& link = unitLink();
  Midi7d& d = link.midi7d;
  // A bare request, labelled with the step's text in the port window.
  const auto request = [&](uint8_t command, const char* label) {
    text = label;
    d.cmdstring = text;
    d.cmd7d(command);
  };

  if (const Request* r = requestOf(kstate)) return request(r->command, r->text);
  switch (kstate) {
  case 1:
    kstate = kstatedone ? kLastStep : 2;
    break;
  case 2:
    versionAnswered = false;
    versionRefused.clear();
    request(0x18, "Checking KZM-1 Version");
    break;
  case 4:
    versionCheck(text);
    break;
  case 5:
    text = "Loading User Keys";
    kstatedone = true;
    editors().getuserkeys();
    break;
  case 7:
    for (int32_t i = 0; i < 18; ++i) editors().puserSetlist(i);
    request(0x14, "Loading User Key Values");
    break;
  case 17:
    if (inputlen < 7)
      kstate = 18;
    else
      request(0x19, "Loading Input Names 7 & 8");
    break;
  case 18:
    if (inputlen < 7) kstate = 19;
    break;
  case 33:
    text = "Loading Auto Setup";
    d.cmdstring = text;
    link.midi7e.cmd7e(0x35);
    break;
  case 65:
    text = "Finish";
    d.midistring7d(QByteArray(1, '\0'), 0x1A);
    kstatedone = true;
    editors().init_automute();
    editors().updcalpage();
    break;
  case kLastStep:
    // The upload may still be using the progress window.
    if (d.sendflag == 0) progress().hide();
    kstate = 0;
    if (fsavepreset) editors().savepreset1();
    break;
  default:
    break; // idle, or an even step waiting for its answer
  }
}

void Main::versionCheck(QByteArray& text) {
  if (version == userversion) {
    for (int32_t i = 0; i < 16; ++i) editors().puserSetversion(i, version);
    text = "Version OK";
    return;
  }
  kstate = kLastStep;
  const QString message =
      userversion < version ? QStringLiteral("Unknown version, please update this program")
                            : QStringLiteral("Incorrect version, please update the KZM-1 Firmware");
  // Without an answer ("Skip") the check fails on the version held before.
  if (versionAnswered) versionRefused = message;
  dialogs::messageBox(message);
}

} // namespace kzm1
