#pragma once
// The framework group box: a captioned frame that holds controls.

#include "foundation/control.h"

#include <QGroupBox>

namespace kzm1 {

class GroupBox : public QGroupBox, public EventSource {
  Q_OBJECT
public:
  explicit GroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }
};

} // namespace kzm1
