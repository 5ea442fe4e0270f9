/*
 * Draws a label's text in a smaller font when it is a single plain line wider than the contents
 * rect, and leaves every other case to QLabel's own painting. shownFont picks the font, and
 * paintEvent compares it with font() to choose between the two paths.
 */
#include "form/label.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace kzm1 {

namespace {

// A single plain line has no word wrap and no newline, and is neither set as rich text nor, under
// AutoText, taken for rich text.
bool singlePlainLine(const QLabel& l) {
  return !l.wordWrap() && !l.text().contains(QLatin1Char('\n')) &&
         !(l.textFormat() == Qt::RichText ||
           (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())));
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) { setAutoFillBackground(true); }

QFont Label::shownFont() const {
  QFont f = font();
  if (!singlePlainLine(*this)) return f;
  const int room = contentsRect().width();
  const int needed = QFontMetrics(f).horizontalAdvance(text());
  // A label with no room (zero or negative width) keeps its font.
  if (needed <= room || room <= 0) return f;
  // Shrink by the overshoot, then step down until the line fits.
  const bool pixels = f.pixelSize() > 0;
  qreal size = pixels ? f.pixelSize() : f.pointSizeF();
  // Starts at the size scaled by room/needed, then steps down 1 pixel or 0.5 point until the line
  // fits or the size reaches 1. For example, 12 pt with 150 needed and 100 of room starts at 8 pt.
  for (size *= qreal(room) / needed; size > 1; size -= pixels ? 1 : 0.5) {
    if (pixels)
      f.setPixelSize(int(size));
    else
      f.setPointSizeF(size);
    if (QFontMetrics(f).horizontalAdvance(text()) <= room) break;
  }
  return f;
}

void Label::paintEvent(QPaintEvent* event) {
  const QFont shown = shownFont();
  if (shown == font()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setFont(shown);
  // Only a shrunk single line gets here, drawn with the label's alignment, palette and enabled
  // state.
  style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                        foregroundRole());
}

} // namespace kzm1
