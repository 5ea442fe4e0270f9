#pragma once
// The framework text field: one line of editable text. KeyDown asks the owner
// about each typed key (a true answer swallows it) with the key's text:
// Return is "\r" (13), the keypad's Enter kEnterKey (3). LostFocus follows
// every loss of the keyboard focus, whether the text changed or not.

#include "foundation/control.h"

#include <QLineEdit>

namespace kzm1 {

// The text KeyDown reports for the keypad's Enter.
inline constexpr QChar kEnterKey{3};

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
