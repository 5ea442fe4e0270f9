#include "form/text_field.h"

#include <QKeyEvent>

namespace kzm1 {

void TextField::keyPressEvent(QKeyEvent* event) {
  // Qt gives the keypad's Enter the text of Return; the owner tells them apart.
  const QString key = event->key() == Qt::Key_Enter ? QString(kEnterKey) : event->text();
  if (hasEventHandler(QStringLiteral("KeyDown")) &&
      raiseEvent(QStringLiteral("KeyDown"), {key}).toBool())
    return;
  QLineEdit::keyPressEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  raiseEvent(QStringLiteral("LostFocus"));
}

} // namespace kzm1
