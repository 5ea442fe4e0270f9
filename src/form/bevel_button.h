#pragma once
// The framework bevel button: a push button that never takes the keyboard
// focus; Action on every click.

#include "foundation/control.h"

#include <QPushButton>

namespace kzm1 {

class BevelButton : public QPushButton, public EventSource {
  Q_OBJECT
public:
  explicit BevelButton(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Action"), QStringLiteral("Open")};
  }
};

} // namespace kzm1
