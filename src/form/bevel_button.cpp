/*
 * Makes the bevel button focusless and never default, raising Action on each click.
 */
#include "form/bevel_button.h"

namespace kzm1 {

BevelButton::BevelButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { raiseEvent(QStringLiteral("Action")); });
}

} // namespace kzm1
