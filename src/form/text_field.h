#pragma once
// The framework text field: one line of editable text. KeyDown asks the owner
// about each typed key (a true answer swallows it); LostFocus follows the
// loss of the keyboard focus.

#include "foundation/control.h"

#include <QLineEdit>

namespace kzm1 {

class TextField : public QLineEdit, public EventSource {
  Q_OBJECT
public:
  explicit TextField(QWidget* parent = nullptr) : QLineEdit(parent) {}
  QStringList eventNames() const override {
    return {QStringLiteral("Open"), QStringLiteral("KeyDown"), QStringLiteral("LostFocus")};
  }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kzm1
