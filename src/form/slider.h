#pragma once
// The framework slider: a horizontal slider whose ValueChanged fires on every
// change of its value, by the user or by the program.

#include "foundation/control.h"

#include <QSlider>

namespace kzm1 {

class Slider : public QSlider, public EventSource {
  Q_OBJECT
public:
  explicit Slider(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Open"), QStringLiteral("ValueChanged")};
  }

protected:
  // Every change of the value: raises ValueChanged. A subclass that handles
  // the change itself overrides it.
  virtual void Event_ValueChanged();
};

} // namespace kzm1
