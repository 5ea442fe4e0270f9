#pragma once
// The framework label: one line or several, aligned left, centred or right,
// opaque or transparent (a transparent label lets what lies under it show).

#include "foundation/control.h"

#include <QLabel>

namespace kzm1 {

class Label : public QLabel, public EventSource {
  Q_OBJECT
  Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
  explicit Label(QWidget* parent = nullptr);
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

  bool transparent() const { return !autoFillBackground(); }
  void setTransparent(bool on) { setAutoFillBackground(!on); }
};

} // namespace kzm1
