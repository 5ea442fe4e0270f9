// Touches on the emulated screen. They change the model only; nothing goes
// to the unit, whose next status report sets the same fields again.

#include "shell/tftscreen.h"

namespace kzm1 {

bool tftscreen::MouseDown(int32_t x, int32_t y) {
  if (!raiseEvent(QStringLiteral("getButtonEnabled")).toBool()) return false;

  const auto within = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };

  if (y < S(240)) {
    if (within(x, S(313), S(353))) return true; // input and cue-output boxes
    if (!within(x, S(366), S(476))) return true;
    const bool left = x <= S(417), right = x >= S(425);
    if (within(y, S(26), S(86))) {
      // The SPL box keeps the remainder by 3; it does not step the number.
      updatespl(spl % 3);
    } else if (within(y, S(100), S(126))) {
      if (left)
        updateindicators(kListen, (listenno + 1) % 7);
      else if (right)
        updateindicators(kMuteCal, (mutecalno + 1) % 5);
    } else if (within(y, S(136), S(162))) {
      if (left)
        updateindicators(kMono, (monobno + 1) % 9);
      else if (right)
        updateindicators(kTalkback, (talkbno + 1) % 4);
    } else if (within(y, S(172), S(198))) {
      if (left)
        updateindicators(kSpare, (spareno + 1) % 5);
      else if (right)
        updateindicators(kRecPlay, (recplayno + 1) % 4);
    }
    return true;
  }

  int32_t key = -1;
  if (within(y, S(242), S(255))) {
    for (int32_t i = 0; i < 5 && key < 0; ++i)
      if (within(x, S(32 + 82 * i), S(107 + 82 * i))) key = i;
  } else if (within(y, S(257), S(270))) {
    for (int32_t j = 0; j < 3 && key < 0; ++j)
      if (within(x, S(32 + 164 * j), S(107 + 164 * j))) key = 5 + j;
  }
  if (key < 0) return true;

  // Keys 6 and 7 cross over to channels 7 and 6, as their labels do.
  const int32_t channel = key == 6 ? 7 : key == 7 ? 6 : key;
  switch (screenno) {
  case 1:
    solo(channel);
    break;
  case 4:
    mute(channel);
    break;
  case 2:
    updateinputs(key, !inputstate[size_t(key)]);
    break;
  default:
    updatebottomrow(key, !bottomrowlit[size_t(key)]);
    break;
  }
  return true;
}

} // namespace kzm1
