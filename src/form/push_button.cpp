/*
 * Each click raises Action; with autoDefault off, the button never becomes the default when it
 * takes focus.
 */
#include "form/push_button.h"

namespace kzm1 {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { raiseEvent(QStringLiteral("Action")); });
}

} // namespace kzm1
