/*
 * Paints an antialiased ellipse with the fill colour and, for a positive width, the border pen.
 */
#include "form/oval.h"

#include <QPainter>

namespace kzm1 {

void Oval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fillColor_);
  if (borderWidth_ > 0)
    p.setPen(QPen(borderColor_, borderWidth_));
  else
    p.setPen(Qt::NoPen);
  // Insetting by half the pen width keeps the stroke inside the widget; a width of 4 insets by 2.
  const qreal inset = borderWidth_ / 2.0;
  p.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace kzm1
