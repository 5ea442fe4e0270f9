/*
 * Sets up a QTextEdit that accepts rich text, lets Tab move the focus, wraps at the widget width
 * and always shows a vertical scroll bar but never a horizontal one.
 */
#include "form/text_area.h"

namespace kzm1 {

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QTextEdit::WidgetWidth);
}

} // namespace kzm1
