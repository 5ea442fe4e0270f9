#pragma once
// The framework radio button. The buttons of one parent form one exclusive
// set; Action fires for the member being selected, by the user or the
// program, never for the one that the selection clears. Unlike Qt's, a
// selected button can be cleared by the program.

#include "foundation/control.h"

#include <QRadioButton>

namespace kzm1 {

class RadioButton : public QRadioButton, public EventSource {
  Q_OBJECT
public:
  explicit RadioButton(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Action"), QStringLiteral("Open")};
  }

  bool value() const { return isChecked(); }
  void setValue(bool on);
};

} // namespace kzm1
