#pragma once
// The graphics context the front-panel screen draws with: like the unit's
// firmware it keeps a current colour, a text size and a pen size, and every
// fill, outline and text uses what was set last. Coordinates are whole
// pixels; outlines lie inside the rectangle they outline.
//
// Everything is drawn at the target's own resolution, so a device pixel ratio
// of 2 stays crisp. With a ScreenCache the canvas draws each rounded box,
// outline, dot and large text once into a picture at the target's pixel ratio
// and afterwards puts that picture down; texts keep their layout and width.
// A picture is drawn by the same painting as the target would do, and it is
// only used where the target's pixels lie on the same grid (a pixel ratio of
// 1 or 2, whole-pixel offsets), so it lands on the direct drawing's pixels:
// only a smoothed edge pixel that the direct drawing would blend twice (an
// outline's corner) may come out one step of a colour channel apart. Smaller
// texts, which Qt draws from its own glyph cache, are put down from their
// kept layout.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>

namespace kzm1 {

// The face the screen asks for, with fallbacks where it is missing.
inline constexpr const char* kScreenFace = "Taholma";
QFont screenFont();

// Pictures, text layouts and widths kept from one paint to the next. It
// starts afresh when what it holds passes a limit, and whenever the owner
// clears it.
class ScreenCache {
public:
  void clear();
  // Pictures and layouts held, for tests.
  qsizetype pictures() const { return pictures_.size(); }
  qsizetype layouts() const { return texts_.size(); }

private:
  friend class ScreenCanvas;

  enum class Kind : uint8_t { Box, Outline, Dot, Text };
  struct PictureKey {
    Kind kind;
    int a, b, c, d; // box: width, height, arc, pen; text: size
    QRgb colour;
    int ratio;
    QString text;
    bool operator==(const PictureKey&) const = default;
  };
  friend size_t qHash(const PictureKey& k, size_t seed) {
    return qHashMulti(seed, int(k.kind), k.a, k.b, k.c, k.d, k.colour, k.ratio, k.text);
  }
  struct Picture {
    QImage image;
    QPoint offset; // of the image's top-left from where it is drawn
  };

  struct TextKey {
    QString text;
    int size;
    qreal ratio;
    bool operator==(const TextKey&) const = default;
  };
  friend size_t qHash(const TextKey& k, size_t seed) {
    return qHashMulti(seed, k.text, k.size, k.ratio);
  }
  struct Text {
    std::optional<qreal> width;
    std::optional<QList<QGlyphRun>> runs; // baseline at y = 0
  };

  const Picture* picture(const PictureKey& key) const;
  const Picture& keep(const PictureKey& key, Picture picture);
  Text& text(const TextKey& key);

  static constexpr qsizetype kMaxBytes = 24 << 20;
  static constexpr qsizetype kMaxTexts = 2048;
  QHash<PictureKey, Picture> pictures_;
  qsizetype bytes_ = 0;
  QHash<TextKey, Text> texts_;
};

class ScreenCanvas {
public:
  using TextTrace = std::function<void(const QString&, int, int, QRgb, int)>;

  // `cache` may be null: everything is then drawn directly.
  ScreenCanvas(QPainter& painter, const TextTrace* trace, ScreenCache* cache = nullptr);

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
  // The shapes as the target draws them (pictures draw them at 0, 0).
  void paintRoundRect(QPainter& painter, int x, int y, int w, int h, int arc) const;
  void paintOutline(QPainter& painter, int x, int y, int w, int h, int arc) const;
  void paintOval(QPainter& painter, int x, int y, int w, int h) const;
  void paintText(QPainter& painter, const QString& text, QPointF baseline) const;

  // Draws the kept picture of `key` at (x, y), making it first with `paint`
  // (which paints at the picture's origin into a painter set up like this
  // one) in a picture of `size` whose top-left is `offset` from (x, y).
  void drawPicture(const ScreenCache::PictureKey& key, int x, int y, QPoint offset, QSize size,
                   const std::function<void(QPainter&)>& paint);
  ScreenCache::Text& text(const QString& text);

  QPainter& p_;
  const TextTrace* trace_;
  ScreenCache* cache_;
  int ratio_ = 0; // the target's whole pixel ratio where pictures may be used, else 0
  QRgb color_ = 0xFF000000;
  int textSize_ = 0;
  int penSize_ = 1;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
};

} // namespace kzm1
