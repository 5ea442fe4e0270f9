/*
 * Wraps a QTimer whose timeout calls fire, which runs the action unless a modal box is open.
 */
#include "foundation/tick_timer.h"

#include "foundation/error_policy.h"
#include "foundation/modal_guard.h"

namespace kzm1 {

TickTimer::TickTimer(std::function<void()> action, int periodMs, QObject* parent)
    : QObject(parent), action_(std::move(action)) {
  timer_.setInterval(periodMs);
  connect(&timer_, &QTimer::timeout, this, &TickTimer::fire);
}

void TickTimer::start() { timer_.start(); }
void TickTimer::stop() { timer_.stop(); }

void TickTimer::fire() {
  // A tick that falls while a modal box is open is dropped, not made up later.
  if (ModalGuard::active()) return;
  guarded(action_);
}

} // namespace kzm1
