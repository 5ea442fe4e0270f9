/*
 * Raises Action whenever the check box's checked state toggles.
 */
#include "form/check_box.h"

namespace kzm1 {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::toggled, this, [this] { raiseEvent(QStringLiteral("Action")); });
}

} // namespace kzm1
