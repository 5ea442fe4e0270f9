#include "shell/screen_canvas.h"

#include <QStringList>
#include <algorithm>

namespace kzm1 {

QFont screenFont() {
  // Ask for the face by its name; where the machine lacks it, take the face
  // it was meant to be, then one that every machine of ours has.
  QFont f;
  f.setFamilies(
      {QString::fromLatin1(kScreenFace), QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  return f;
}

ScreenCanvas::ScreenCanvas(QPainter& painter, const TextTrace* trace)
    : p_(painter), trace_(trace && *trace ? trace : nullptr), font_(screenFont()) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor::fromRgb(color_));
}

void ScreenCanvas::setColor(QRgb rgb) {
  rgb |= 0xFF000000;
  if (rgb == color_) return;
  color_ = rgb;
  p_.setBrush(QColor::fromRgb(color_));
}

void ScreenCanvas::setTextSize(int pixels) {
  if (pixels == textSize_) return;
  textSize_ = pixels;
  // A size below one pixel shows nothing legible; keep Qt from complaining.
  font_.setPixelSize(std::max(pixels, 1));
  p_.setFont(font_);
  metrics_.reset();
}

qreal ScreenCanvas::stringWidth(const QString& text) {
  if (text.isEmpty()) return 0;
  if (!metrics_) metrics_.emplace(font_, p_.device());
  return metrics_->horizontalAdvance(text);
}

void ScreenCanvas::fillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  p_.fillRect(x, y, w, h, QColor::fromRgb(color_));
}

void ScreenCanvas::fillRoundRect(int x, int y, int w, int h, int arc) {
  if (w <= 0 || h <= 0) return;
  const qreal r = std::min({arc / 2.0, w / 2.0, h / 2.0});
  if (r <= 0) return fillRect(x, y, w, h);
  p_.drawRoundedRect(QRectF(x, y, w, h), r, r);
}

void ScreenCanvas::drawRoundRect(int x, int y, int w, int h, int arc) {
  if (penSize_ <= 0 || w <= 0 || h <= 0) return;
  // The stroke runs inside the rectangle, so a one-pixel outline covers
  // whole pixels and stays sharp.
  const qreal half = penSize_ / 2.0;
  const QRectF inner(x + half, y + half, std::max(w - penSize_, 0), std::max(h - penSize_, 0));
  const qreal r =
      std::max(0.0, std::min({arc / 2.0 - half, inner.width() / 2, inner.height() / 2}));
  QPen pen(QColor::fromRgb(color_), penSize_);
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(pen);
  p_.setBrush(Qt::NoBrush);
  p_.drawRoundedRect(inner, r, r);
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor::fromRgb(color_));
}

void ScreenCanvas::fillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  p_.drawEllipse(QRectF(x, y, w, h));
}

void ScreenCanvas::drawString(const QString& text, int x, int y) {
  if (trace_) (*trace_)(text, x, y, color_, textSize_);
  if (text.isEmpty()) return;
  p_.setPen(QColor::fromRgb(color_));
  p_.drawText(QPointF(x, y), text);
  p_.setPen(Qt::NoPen);
}

} // namespace kzm1
