#pragma once
// The framework push button: Action on every click.

#include "foundation/control.h"

#include <QPushButton>

namespace kzm1 {

class PushButton : public QPushButton, public EventSource {
  Q_OBJECT
public:
  explicit PushButton(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Action"), QStringLiteral("Open")};
  }
};

} // namespace kzm1
