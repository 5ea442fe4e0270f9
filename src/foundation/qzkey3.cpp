/*
 * Turns each release of a plain press into a new state and reports it with change instead of
 * action.
 */
#include "foundation/qzkey3.h"

namespace kzm1 {

qzkey3::qzkey3(QWidget* parent) : qzkey(parent) {}

QStringList qzkey3::eventNames() const { return qzkey::eventNames() << QStringLiteral("change"); }

void qzkey3::Event_action() {
  if (controlIndex(this) == 0) {
    Togglelit();
    // state3 follows the light, so this key only ever reports 0 or 1.
    state3 = lit ? 1 : 0;
  } else {
    // Steps 0 -> 1 -> 2 -> 0; a value of 2 or more that was set from outside also goes back to 0.
    state3 = state3 >= 2 ? 0 : state3 + 1;
    updcaption();
  }
  raiseEvent(QStringLiteral("change"), {state3});
}

void qzkey3::updcaption() {
  // Caption and colour are stored without a repaint: setlit repaints when the
  // light changes.
  switch (state3) {
  case 0:
    caption.clear();
    setlit(false);
    break;
  case 1:
    caption = QStringLiteral("Mute");
    litcolor = QColor(0xFF, 0x00, 0x00);
    setlit(true);
    break;
  case 2:
    caption = QStringLiteral("Enable");
    litcolor = QColor(0x09, 0xB3, 0x00);
    setlit(true);
    break;
  default:
    break;
  }
}

void qzkey3::setstate3(int32_t state) {
  if (state == state3) return;
  state3 = state;
  updcaption();
}

} // namespace kzm1
