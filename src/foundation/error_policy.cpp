#include "foundation/error_policy.h"

#include "foundation/dialogs.h"

#include <QThread>

namespace kzm1 {

namespace {
UnhandledHandler& handlerSlot() {
  static UnhandledHandler h;
  return h;
}
} // namespace

void setUnhandledHandler(UnhandledHandler handler) { handlerSlot() = std::move(handler); }

bool reportUnhandled(std::exception_ptr error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const std::out_of_range&) {
    try {
      dialogs::messageBox(QString::fromLatin1(kOutOfBoundsMessage));
    } catch (...) {
    }
  } catch (...) {
  }
  return true;
}

namespace {
// The outermost guard of the running event and the event-loop level it runs on.
struct GuardState {
  int depth = 0;
  int loopLevel = -1;
};
GuardState& guardState() {
  static GuardState g;
  return g;
}
} // namespace

void isolated(const std::function<void()>& handler) {
  GuardState& g = guardState();
  const GuardState saved = g;
  g = {1, QThread::currentThread()->loopLevel()};
  try {
    handler();
  } catch (...) {
    g = saved;
    const auto error = std::current_exception();
    try {
      if (const auto& h = handlerSlot())
        h(error);
      else
        reportUnhandled(error);
    } catch (...) {
      // The report itself failed: there is nothing left to report to.
    }
    return;
  }
  g = saved;
}

void guarded(const std::function<void()>& handler) {
  GuardState& g = guardState();
  if (g.depth > 0 && g.loopLevel == QThread::currentThread()->loopLevel()) {
    // Nested: an error ends the outer handler too.
    ++g.depth;
    struct Leave {
      ~Leave() { --guardState().depth; }
    } leave;
    handler();
    return;
  }
  isolated(handler);
}

} // namespace kzm1
