/*
 * Fills the rect, then paints a border b pixels wide in two colours.
 */
#include "form/rectangle.h"

#include <QPainter>

namespace kzm1 {

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fillColor_);
  const int w = width(), h = height(), b = borderWidth_;
  if (b <= 0) return;
  // Top and left are painted before bottom and right, so the top-right and bottom-left corners
  // take the bottom-right colour.
  p.fillRect(0, 0, w, b, topLeftColor_);         // top
  p.fillRect(0, 0, b, h, topLeftColor_);         // left
  p.fillRect(0, h - b, w, b, bottomRightColor_); // bottom
  p.fillRect(w - b, 0, b, h, bottomRightColor_); // right
}

} // namespace kzm1
