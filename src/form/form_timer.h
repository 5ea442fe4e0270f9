#pragma once
// The window's timer as a control: Action on every period while its mode is
// single (once) or repeating. The action runs under the error policy and
// waits while a modal box is open.

#include "foundation/control.h"
#include "foundation/tick_timer.h"

#include <QObject>

namespace kzm1 {

class FormTimer : public QObject, public EventSource {
  Q_OBJECT
  Q_PROPERTY(int mode READ mode WRITE setMode)
  Q_PROPERTY(int period READ period WRITE setPeriod)
public:
  enum Mode { Off = 0, Single = 1, Multiple = 2 };

  explicit FormTimer(QObject* parent = nullptr);
  QStringList eventNames() const override { return {QStringLiteral("Action")}; }

  int mode() const { return mode_; }
  void setMode(int mode);
  int period() const { return period_; }
  void setPeriod(int ms);
  bool running() const { return timer_ && timer_->isActive(); }

  // One period's action, as the timer runs it.
  void fire();

private:
  void restart();

  int mode_ = Off;
  int period_ = 1000;
  TickTimer* timer_ = nullptr;
};

} // namespace kzm1
