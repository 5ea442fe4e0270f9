// The window's 50 ms tick.

#include "form/tab_panel.h"
#include "link/link.h"
#include "shell/main_window.h"

#include <exception>

namespace kzm1 {

void Main::Timer() {
  // A load step that fails has already moved the sequence on; its error is
  // reported once the rest of the tick has run.
  std::exception_ptr stepFailure;
  try {
    statemcn();
  } catch (...) {
    stepFailure = std::current_exception();
  }
  Link& link = unitLink();
  Midi7d& d = link.midi7d;
  if (d.countPoll()) {
    // A poll turn, about once a second, is the page's: meter data on the
    // Meters page, the GPIO test's on the Ravon page (the upload waits on
    // both), the next upload step anywhere else.
    pageContract(tab_->value()).pollTurn();
  } else {
    // The Lumex countdowns: a change goes out on the second tick without a
    // poll, and the set-up is read back on the third such tick after that.
    if (lumexdcmd > 0 && --lumexdcmd == 0) {
      editors().Cmd2lumex();
      frqlumex = 4;
    }
    if (frqlumex > 0 && --frqlumex == 0) d.cmd7d(0x2D);
  }
  if (stepFailure) std::rethrow_exception(stepFailure);
}

} // namespace kzm1
