#pragma once
// A repeating timer whose action runs under the error policy and is suspended
// while a modal box is open. Tests never start it: they call the action
// themselves.

#include <QObject>
#include <QTimer>
#include <functional>

namespace kzm1 {

class TickTimer : public QObject {
  Q_OBJECT
public:
  explicit TickTimer(std::function<void()> action, int periodMs = 50, QObject* parent = nullptr);

  void start();
  void stop();
  bool isActive() const { return timer_.isActive(); }
  int period() const { return timer_.interval(); }

private:
  void fire();

  QTimer timer_;
  std::function<void()> action_;
};

} // namespace kzm1
