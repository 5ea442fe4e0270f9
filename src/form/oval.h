#pragma once
// The framework oval: an ellipse filling its bounds, with a fill colour and a
// border; it can hold controls.

#include "foundation/control.h"

#include <QColor>
#include <QWidget>

namespace kzm1 {

class Oval : public QWidget, public EventSource {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor MEMBER fillColor_)
  Q_PROPERTY(QColor borderColor MEMBER borderColor_)
  Q_PROPERTY(int borderWidth MEMBER borderWidth_)
public:
  explicit Oval(QWidget* parent = nullptr) : QWidget(parent) {}
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor fillColor_{0xFF, 0xFF, 0xFF};
  QColor borderColor_{0, 0, 0};
  int borderWidth_ = 1;
};

} // namespace kzm1
