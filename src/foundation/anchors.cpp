/*
 * Works out a control's place from its kept rect and the parent size it had then, and clamps a
 * place to a size a widget can take.
 */
#include "foundation/anchors.h"

#include <algorithm>

namespace kzm1 {

QRect anchoredRect(const QRect& kept, const QSize& keptIn, const QSize& now, uint8_t anchors) {
  const int dw = now.width() - keptIn.width(), dh = now.height() - keptIn.height();
  int x = kept.x(), y = kept.y(), w = kept.width(), h = kept.height();
  // Kept (10,10,50,20) in 200x100, now 300x100: anchored right only, x becomes 110; anchored left
  // and right, the width becomes 150.
  if (anchors & AnchorRight) {
    if (anchors & AnchorLeft)
      w += dw;
    else
      x += dw;
  }
  if (anchors & AnchorBottom) {
    if (anchors & AnchorTop)
      h += dh;
    else
      y += dh;
  }
  // Left unclamped, so a shrunk parent can give a negative size that keeps the distances.
  return QRect(x, y, w, h);
}

QRect shownRect(const QRect& place) {
  // Only the size is clamped; the position stays as computed.
  return QRect(place.x(), place.y(), std::max(0, place.width()), std::max(0, place.height()));
}

} // namespace kzm1
