#pragma once
// The framework progress wheel: a small spinning wheel.

#include "foundation/control.h"

#include <QWidget>

namespace kzm1 {

class ProgressWheel : public QWidget, public EventSource {
  Q_OBJECT
public:
  explicit ProgressWheel(QWidget* parent = nullptr) : QWidget(parent) {}
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace kzm1
