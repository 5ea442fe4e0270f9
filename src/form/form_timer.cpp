/*
 * Each change of mode or period deletes the running TickTimer and, unless the mode is Off, starts
 * a new one that calls fire every period; a Single timer switches itself Off before raising
 * Action.
 */
#include "form/form_timer.h"

namespace kzm1 {

FormTimer::FormTimer(QObject* parent) : QObject(parent) {}

void FormTimer::setMode(int mode) {
  mode_ = mode;
  restart();
}

void FormTimer::setPeriod(int ms) {
  period_ = ms;
  restart();
}

void FormTimer::fire() {
  if (mode_ == Single) setMode(Off);
  raiseEvent(QStringLiteral("Action"));
}

void FormTimer::restart() {
  delete timer_;
  timer_ = nullptr;
  if (mode_ == Off) return;
  timer_ = new TickTimer([this] { fire(); }, period_, this);
  timer_->start();
}

} // namespace kzm1
