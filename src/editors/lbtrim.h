#pragma once
// The calibration grid: a list box of name/trim row pairs (row 2q names, row
// 2q + 1 their trims, one column per item) in fixed colours, with one
// selected pair. A cell's grid position is (row / 2) x kGridColumns (8) +
// column.
//
// Events, in declaration order: markcell (name, gain: the clicked pair's two
// texts), updkzm1name (after updname), updkzm1gain (position, dB as a float,
// after updgain), open1 (end of the grid's Open). The grid takes its cell
// clicks itself (no CellClick reaches the owner) and then lets the list select
// the row as usual. It sends nothing: the owner decides what a selection or
// an edit means. Its rows are as high as a line of text, so the input grid
// shows its name and trim rows whole.

#include "foundation/control.h"
#include "foundation/list_box.h"
#include "shell/cal_grid.h"

#include <QRgb>
#include <QString>
#include <cstdint>

namespace kzm1 {

struct CellColours {
  QRgb background;
  QRgb text;
  bool operator==(const CellColours&) const = default;
};

// The colours of a cell: names green on black text, trims white, the
// selected trim (mrow, mcol) blue with white text; a blank cell is white
// whatever its row or selection.
CellColours lbtrimCellColours(int row, int column, const QString& text, int mrow, int mcol);

class lbtrim : public ListBox, public SelfOpening, public CalGrid {
  Q_OBJECT
  Q_PROPERTY(int mcol MEMBER mcol)
  Q_PROPERTY(int mrow MEMBER mrow)

public:
  explicit lbtrim(QWidget* parent = nullptr);

  QStringList eventNames() const override;

  // Open: no heading, dotted grid lines both ways, then open1.
  void ownOpen() override;

  void Clearselected();
  // Rewrite the selected pair's trim or name cell and report it; with no
  // pair selected they do nothing.
  void updgain(const QString& text);
  void updname(const QString& text);
  // n columns of equal width, all centred.
  void setcolumncount(int32_t n) override;

  // The selected pair: its column and its trim row (odd); -1 for none.
  int32_t mcol = -1;
  int32_t mrow = -1;
  // The selected pair's grid position; -1 for none.
  int32_t position() const;

protected:
  bool Event_CellClick(int row, int column, int x, int y) override;
  bool cellTextPaint(QPainter& g, int row, int column, const QRect& cell,
                     QColor& textColor) override;
  int rowHeightFor(const QFont& font) const override;
};

} // namespace kzm1
