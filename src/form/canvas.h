#pragma once
// The framework canvas: a control that its own class draws. The base of the
// program's drawn controls; a canvas by itself draws nothing.

#include "foundation/control.h"

#include <QWidget>

namespace kzm1 {

class Canvas : public QWidget, public EventSource {
  Q_OBJECT
public:
  explicit Canvas(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }
};

} // namespace kzm1
