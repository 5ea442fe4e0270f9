#pragma once
// The framework check box: Action on every change of its value, whether the
// user or the program changed it (Qt's toggled, not clicked).

#include "foundation/control.h"

#include <QCheckBox>

namespace kzm1 {

class CheckBox : public QCheckBox, public EventSource {
  Q_OBJECT
public:
  explicit CheckBox(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Action"), QStringLiteral("Open")};
  }

  bool value() const { return isChecked(); }
  void setValue(bool on) { setChecked(on); }
};

} // namespace kzm1
