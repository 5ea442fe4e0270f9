/*
 * Paints a wheel of eight spokes around the widget's centre.
 */
#include "form/progress_wheel.h"

#include <QPainter>
#include <QtMath>

namespace kzm1 {

void ProgressWheel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect()).center();
  const qreal r = qMin(width(), height()) / 2.0 - 1;
  // Spokes sit at 45° steps and run from 45% of the radius to the rim; their alpha rises from 40
  // to 215, so spoke 7 is the darkest.
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * M_PI / 4;
    p.setPen(QPen(QColor(0, 0, 0, 40 + 25 * i), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45,
               c + QPointF(std::cos(a), std::sin(a)) * r);
  }
}

} // namespace kzm1
