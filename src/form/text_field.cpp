#include "form/text_field.h"

#include <QKeyEvent>

namespace kzm1 {

void TextField::keyPressEvent(QKeyEvent* event) {
  if (hasEventHandler(QStringLiteral("KeyDown")) &&
      raiseEvent(QStringLiteral("KeyDown"), {event->text()}).toBool())
    return;
  QLineEdit::keyPressEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  raiseEvent(QStringLiteral("LostFocus"));
}

} // namespace kzm1
