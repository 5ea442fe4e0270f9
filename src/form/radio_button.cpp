#include "form/radio_button.h"

#include "form/group_box.h"

namespace kzm1 {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) raiseEvent(QStringLiteral("Action"));
  });
}

void RadioButton::setValue(bool on) {
  if (on || !isChecked()) {
    setChecked(on);
    return;
  }
  // Qt keeps the checked button of an exclusive set checked.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(true);
}

void RadioButton::setCaption(const QString& text) {
  caption_ = text;
  setText(literalCaption(text));
}

} // namespace kzm1
