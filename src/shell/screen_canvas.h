#pragma once
// The graphics context the front-panel screen draws with: like the unit's
// firmware it keeps a current colour, a text size and a pen size, and every
// fill, outline and text uses what was set last. Coordinates are whole
// pixels; outlines lie inside the rectangle they outline. Paints straight
// into the target (no cached images), so a device pixel ratio of 2 stays
// crisp.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>

namespace kzm1 {

// The face the screen asks for, with fallbacks where it is missing.
inline constexpr const char* kScreenFace = "Taholma";
QFont screenFont();

class ScreenCanvas {
public:
  using TextTrace = std::function<void(const QString&, int, int, QRgb, int)>;

  ScreenCanvas(QPainter& painter, const TextTrace* trace);

  void setColor(QRgb rgb);
  QRgb color() const { return color_; }
  void setTextSize(int pixels);
  int textSize() const { return textSize_; }
  void setPenSize(int pixels) { penSize_ = pixels; }

  // Width of `text` in the current font, in pixels (fractional).
  qreal stringWidth(const QString& text);

  void fillRect(int x, int y, int w, int h);
  // `arc` is the width and height of the corner ellipse.
  void fillRoundRect(int x, int y, int w, int h, int arc);
  void drawRoundRect(int x, int y, int w, int h, int arc);
  void fillOval(int x, int y, int w, int h);
  // `y` is the baseline.
  void drawString(const QString& text, int x, int y);

private:
  QPainter& p_;
  const TextTrace* trace_;
  QRgb color_ = 0xFF000000;
  int textSize_ = 0;
  int penSize_ = 1;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
};

} // namespace kzm1
