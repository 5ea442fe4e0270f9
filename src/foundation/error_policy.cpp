#include "foundation/error_policy.h"

#include "foundation/dialogs.h"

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

void guarded(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (...) {
    const auto error = std::current_exception();
    try {
      if (const auto& h = handlerSlot())
        h(error);
      else
        reportUnhandled(error);
    } catch (...) {
      // The handler itself failed: there is nothing left to report to.
    }
  }
}

} // namespace kzm1
