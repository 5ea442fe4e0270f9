#include "editors/lbtrim.h"

#include "editors/cal_model.h"
#include "editors/trim_text.h"

#include <QPainter>

namespace kzm1 {

namespace {
constexpr QRgb kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr int kDottedLines = 2;
} // namespace

CellColours lbtrimCellColours(int row, int column, const QString& text, int mrow, int mcol) {
  if (text.trimmed().isEmpty()) return {kWhite, kBlack};
  if (row % 2 == 0) return {kGreen, kBlack};
  if (row == mrow && column == mcol) return {kBlue, kWhite};
  return {kWhite, kBlack};
}

lbtrim::lbtrim(QWidget* parent) : ListBox(parent) {}

// A row is a line of text and 4 px, its grid line included, so the input
// grid shows its name and trim rows whole.
int lbtrim::rowHeightFor(const QFont& font) const { return QFontMetrics(font).height() + 3; }

QStringList lbtrim::eventNames() const {
  return {QStringLiteral("markcell"), QStringLiteral("updkzm1name"), QStringLiteral("updkzm1gain"),
          QStringLiteral("open1"),    QStringLiteral("Change"),      QStringLiteral("CellAction")};
}

void lbtrim::ownOpen() {
  setHasHeading(false);
  setGridLinesHorizontal(kDottedLines);
  setGridLinesVertical(kDottedLines);
  raiseEvent(QStringLiteral("open1"));
}

bool lbtrim::Event_CellClick(int row, int column, int, int) {
  // A name or a trim selects the same pair; its trim cell is the selected one.
  mrow = row / 2 * 2 + 1;
  mcol = column;
  if (hasEventHandler(QStringLiteral("markcell")))
    raiseEvent(QStringLiteral("markcell"), {cell(mrow - 1, column), cell(mrow, column)});
  repaintCells();
  return false; // the list selects the row as usual
}

bool lbtrim::cellTextPaint(QPainter& g, int row, int column, const QRect& rect, QColor& textColor) {
  const CellColours c = lbtrimCellColours(row, column, cell(row, column), mrow, mcol);
  g.fillRect(rect, QColor(c.background));
  textColor = QColor(c.text);
  return false;
}

int32_t lbtrim::position() const { return mrow / 2 * kGridColumns + mcol; }

void lbtrim::Clearselected() {
  mrow = -1;
  mcol = -1;
  repaintCells();
}

void lbtrim::updgain(const QString& text) {
  if (mrow < 0 || mcol < 0) return;
  setCell(mrow, mcol, text);
  raiseEvent(QStringLiteral("updkzm1gain"), {position(), float(leadingNumber(text))});
}

void lbtrim::updname(const QString& text) {
  if (mrow < 0 || mcol < 0) return;
  setCell(mrow - 1, mcol, text);
  raiseEvent(QStringLiteral("updkzm1name"));
}

void lbtrim::setcolumncount(int n) {
  setColumnCount(n);
  setColumnWidths(QStringLiteral("*"));
  for (int c = 0; c < n; ++c) setColumnAlignment(c, Qt::AlignHCenter);
}

} // namespace kzm1
