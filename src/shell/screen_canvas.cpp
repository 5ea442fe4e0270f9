#include "shell/screen_canvas.h"

#include <QPaintDevice>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kzm1 {

namespace {

// Qt draws text of this many device pixels or more as outlines, below it from
// its glyph cache (QT_MAX_CACHED_GLYPH_SIZE).
constexpr int kOutlineTextPixels = 64;

// The target's pixel ratio where a picture drawn at that ratio lands on the
// target's own pixel grid and is blended as the direct drawing would be: a
// ratio of 1 or 2 (Qt puts a picture of ratio 2 down on a target of ratio 2
// pixel for pixel), nothing but whole-pixel offsets, plain source-over. 0
// elsewhere: the canvas then draws directly.
int pictureRatio(const QPainter& p) {
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxScale ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
    return 0;
  const qreal r = t.m11();
  if (r != t.m22() || (r != 1 && r != 2) || p.device()->devicePixelRatio() != r) return 0;
  if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return 0;
  return int(r);
}

} // namespace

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

void ScreenCache::clear() {
  pictures_.clear();
  bytes_ = 0;
  texts_.clear();
}

const ScreenCache::Picture* ScreenCache::picture(const PictureKey& key) const {
  const auto it = pictures_.constFind(key);
  return it == pictures_.constEnd() ? nullptr : &*it;
}

const ScreenCache::Picture& ScreenCache::keep(const PictureKey& key, Picture picture) {
  const qsizetype bytes = picture.image.sizeInBytes();
  if (bytes_ + bytes > kMaxBytes) {
    pictures_.clear();
    bytes_ = 0;
  }
  bytes_ += bytes;
  return *pictures_.insert(key, std::move(picture));
}

ScreenCache::Text& ScreenCache::text(const TextKey& key) {
  if (texts_.size() >= kMaxTexts && !texts_.contains(key)) texts_.clear();
  return texts_[key];
}

ScreenCanvas::ScreenCanvas(QPainter& painter, const TextTrace* trace, ScreenCache* cache)
    : p_(painter), trace_(trace && *trace ? trace : nullptr), cache_(cache), font_(screenFont()) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor::fromRgb(color_));
  if (cache_) ratio_ = pictureRatio(p_);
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

ScreenCache::Text& ScreenCanvas::text(const QString& text) {
  return cache_->text({text, textSize_, p_.device()->devicePixelRatio()});
}

qreal ScreenCanvas::stringWidth(const QString& text) {
  if (text.isEmpty()) return 0;
  std::optional<qreal>* kept = cache_ ? &this->text(text).width : nullptr;
  if (kept && *kept) return **kept;
  if (!metrics_) metrics_.emplace(font_, p_.device());
  const qreal width = metrics_->horizontalAdvance(text);
  if (kept) *kept = width;
  return width;
}

void ScreenCanvas::fillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  p_.fillRect(x, y, w, h, QColor::fromRgb(color_));
}

void ScreenCanvas::paintRoundRect(QPainter& painter, int x, int y, int w, int h, int arc) const {
  const qreal r = std::min({arc / 2.0, w / 2.0, h / 2.0});
  painter.drawRoundedRect(QRectF(x, y, w, h), r, r);
}

void ScreenCanvas::fillRoundRect(int x, int y, int w, int h, int arc) {
  if (w <= 0 || h <= 0) return;
  if (std::min({arc / 2.0, w / 2.0, h / 2.0}) <= 0) return fillRect(x, y, w, h);
  if (!ratio_) return paintRoundRect(p_, x, y, w, h, arc);
  drawPicture({ScreenCache::Kind::Box, w, h, arc, 0, color_, ratio_, {}}, x, y, {}, {w, h},
              [&](QPainter& q) { paintRoundRect(q, 0, 0, w, h, arc); });
}

void ScreenCanvas::paintOutline(QPainter& painter, int x, int y, int w, int h, int arc) const {
  // The stroke runs inside the rectangle, so a one-pixel outline covers
  // whole pixels and stays sharp.
  const qreal half = penSize_ / 2.0;
  const QRectF inner(x + half, y + half, std::max(w - penSize_, 0), std::max(h - penSize_, 0));
  const qreal r =
      std::max(0.0, std::min({arc / 2.0 - half, inner.width() / 2, inner.height() / 2}));
  QPen pen(QColor::fromRgb(color_), penSize_);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(inner, r, r);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(color_));
}

void ScreenCanvas::drawRoundRect(int x, int y, int w, int h, int arc) {
  if (penSize_ <= 0 || w <= 0 || h <= 0) return;
  if (!ratio_) return paintOutline(p_, x, y, w, h, arc);
  drawPicture({ScreenCache::Kind::Outline, w, h, arc, penSize_, color_, ratio_, {}}, x, y, {},
              {w, h}, [&](QPainter& q) { paintOutline(q, 0, 0, w, h, arc); });
}

void ScreenCanvas::paintOval(QPainter& painter, int x, int y, int w, int h) const {
  painter.drawEllipse(QRectF(x, y, w, h));
}

void ScreenCanvas::fillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (!ratio_) return paintOval(p_, x, y, w, h);
  drawPicture({ScreenCache::Kind::Dot, w, h, 0, 0, color_, ratio_, {}}, x, y, {}, {w, h},
              [&](QPainter& q) { paintOval(q, 0, 0, w, h); });
}

void ScreenCanvas::paintText(QPainter& painter, const QString& text, QPointF baseline) const {
  painter.setPen(QColor::fromRgb(color_));
  painter.drawText(baseline, text);
  painter.setPen(Qt::NoPen);
}

void ScreenCanvas::drawString(const QString& text, int x, int y) {
  if (trace_) (*trace_)(text, x, y, color_, textSize_);
  if (text.isEmpty()) return;
  if (ratio_ && textSize_ * ratio_ >= kOutlineTextPixels) {
    // Outlined text: a picture, with room around the ink for its smoothed edge.
    if (!metrics_) metrics_.emplace(font_, p_.device());
    const QRectF ink = metrics_->boundingRect(text);
    const QPoint offset(int(std::floor(ink.left())) - 2, int(std::floor(ink.top())) - 2);
    const QSize size(int(std::ceil(ink.right())) + 2 - offset.x(),
                     int(std::ceil(ink.bottom())) + 2 - offset.y());
    drawPicture({ScreenCache::Kind::Text, textSize_, 0, 0, 0, color_, ratio_, text}, x, y, offset,
                size, [&](QPainter& q) { paintText(q, text, -offset); });
    return;
  }
  if (!cache_) return paintText(p_, text, QPointF(x, y));
  std::optional<QList<QGlyphRun>>& runs = this->text(text).runs;
  if (!runs) {
    // The layout Qt makes for drawText, kept with its baseline at 0.
    QTextLayout layout(text, font_, p_.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    runs.emplace(line.glyphRuns());
    for (QGlyphRun& run : *runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& at : positions) at.ry() -= line.ascent();
      run.setPositions(positions);
    }
  }
  p_.setPen(QColor::fromRgb(color_));
  for (const QGlyphRun& run : *runs) p_.drawGlyphRun(QPointF(x, y), run);
  p_.setPen(Qt::NoPen);
}

void ScreenCanvas::drawPicture(const ScreenCache::PictureKey& key, int x, int y, QPoint offset,
                               QSize size, const std::function<void(QPainter&)>& paint) {
  const ScreenCache::Picture* kept = cache_->picture(key);
  if (!kept) {
    QImage image(size * ratio_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.setRenderHints(p_.renderHints());
    q.setFont(font_);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor::fromRgb(color_));
    paint(q);
    q.end();
    kept = &cache_->keep(key, {std::move(image), offset});
  }
  p_.drawImage(QPoint(x, y) + kept->offset, kept->image);
}

} // namespace kzm1
