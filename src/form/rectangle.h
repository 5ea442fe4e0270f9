#pragma once
// The framework rectangle: a filled rectangle with a border whose top-left
// and bottom-right edges have colours of their own; it can hold controls.

#include "foundation/control.h"

#include <QColor>
#include <QWidget>

namespace kzm1 {

class Rectangle : public QWidget, public EventSource {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor MEMBER fillColor_)
  Q_PROPERTY(QColor borderColor MEMBER topLeftColor_)
  Q_PROPERTY(QColor bottomRightColor MEMBER bottomRightColor_)
  Q_PROPERTY(int borderWidth MEMBER borderWidth_)
public:
  explicit Rectangle(QWidget* parent = nullptr) : QWidget(parent) {}
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor fillColor_{0xFF, 0xFF, 0xFF};
  QColor topLeftColor_{0, 0, 0};
  QColor bottomRightColor_{0, 0, 0};
  int borderWidth_ = 1;
};

} // namespace kzm1
