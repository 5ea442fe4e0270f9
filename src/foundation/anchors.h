#pragma once
// Anchors: which edges of its parent a control follows when the parent
// changes size, and where that puts the control.
//
// A control's place is kept as it was last set, together with the size its
// parent had then; its place for any later parent size comes from those two
// alone, never from the sizes the parent went through. So a window dragged
// small and large again puts every control back where it was. A parent too
// small for a control's kept distances gives it a negative size: the place
// stays unclamped (so the distances survive) and the control is shown at
// zero size.

#include <QRect>
#include <QSize>
#include <cstdint>

namespace kzm1 {

enum Anchor : uint8_t {
  AnchorLeft = 1,
  AnchorTop = 2,
  AnchorRight = 4,
  AnchorBottom = 8,
  AnchorsAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
};

// The place, in the parent's coordinates, of a control that was given `kept`
// while its parent was `keptIn`, now that the parent is `now`. Anchored left
// and right it stretches with the parent; anchored right only it keeps its
// distance to the right edge; otherwise to the left edge. Top and bottom
// alike. The result may have a negative width or height.
QRect anchoredRect(const QRect& kept, const QSize& keptIn, const QSize& now, uint8_t anchors);

// A place as a widget takes it: a negative width or height becomes zero.
QRect shownRect(const QRect& place);

} // namespace kzm1
