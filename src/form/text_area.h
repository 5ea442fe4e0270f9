#pragma once
// The framework text area: several lines of editable, styled text with a
// vertical scroll bar only. The Tab key moves the focus, as in a text field.

#include "foundation/control.h"

#include <QTextEdit>

namespace kzm1 {

class TextArea : public QTextEdit, public EventSource {
  Q_OBJECT
public:
  explicit TextArea(QWidget* parent = nullptr);
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }
};

} // namespace kzm1
