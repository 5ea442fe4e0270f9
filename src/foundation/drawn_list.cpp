/*
 * A scroll area that paints a table of text cells itself with the style's item drawing, with an
 * optional heading strip, an optional grid and one selected row. Row count, shown columns, cell
 * and heading texts and alignments come from rowCount, shownColumns, cellText, cellAlignment and
 * headingText; pixel widths come from setColumnPixelWidths. After a change, rowsChanged or
 * columnsChanged lays out the scroll ranges and viewport again. Vertical scrolling is by whole
 * rows, so the vertical bar's value is the first row shown, while the horizontal bar counts
 * pixels.
 */
#include "foundation/drawn_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeaderV2>
#include <algorithm>
#include <numeric>

namespace kzm1 {

// The heading strip above the viewport; the list draws it.
class DrawnList::Heading final : public QWidget {
public:
  explicit Heading(DrawnList* list) : QWidget(list), list_(list) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    list_->paintHeading(p, rect());
  }

private:
  DrawnList* list_;
};

DrawnList::DrawnList(QWidget* parent) : QAbstractScrollArea(parent), heading_(new Heading(this)) {
  QStyleOptionViewItem o;
  o.initFrom(this);
  o.features = QStyleOptionViewItem::HasDisplay;
  o.text = QStringLiteral("X");
  // The row height is what the style asks for a one-line text item in this widget, and at least 1
  // pixel, so rowAt and visibleRows never divide by zero.
  rowHeight_ =
      std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, {}, this).height());
  setFocusPolicy(Qt::StrongFocus);
  // One vertical step is one row because the bar's value is a row index; a horizontal step is 20
  // pixels.
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(20);
  measureHeading();
}

DrawnList::~DrawnList() = default;

void DrawnList::setHasHeading(bool shown) {
  if (shown == headingShown_) return;
  headingShown_ = shown;
  measureHeading();
}

void DrawnList::measureHeading() {
  QStyleOptionHeaderV2 o;
  o.initFrom(heading_);
  o.orientation = Qt::Horizontal;
  o.text = QStringLiteral("X"); // any one line of text: the strip is as high for all
  headingHeight_ = style()->sizeFromContents(QStyle::CT_HeaderSection, &o, {}, heading_).height();
  // The top viewport margin makes room for the strip only while it is shown; a hidden heading gets
  // height 0 and no margin.
  setViewportMargins(0, headingShown_ ? headingHeight_ : 0, 0, 0);
  placeHeading();
}

void DrawnList::placeHeading() {
  const QRect inside = contentsRect();
  // The strip sits inside the frame at the top and is as wide as the viewport, so it does not
  // reach over the vertical scroll bar.
  heading_->setGeometry(inside.left(), inside.top(), viewport()->width(),
                        headingShown_ ? headingHeight_ : 0);
  heading_->setVisible(headingShown_);
}

void DrawnList::setRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  rowsChanged();
}

int DrawnList::columnWidth(int column) const {
  // A column outside the shown ones reads as width 0.
  return column >= 0 && column < shownColumns() ? widths_[size_t(column)] : 0;
}

void DrawnList::setGridPen(Qt::PenStyle style) {
  gridStyle_ = style;
  viewport()->update();
}

int DrawnList::columnLeft(int column) const {
  // This is the sum of the widths before the column; callers pass 0 to shownColumns()-1, so
  // widths_ must hold at least that many entries.
  return std::accumulate(widths_.begin(), widths_.begin() + column, 0);
}

int DrawnList::totalWidth() const { return std::accumulate(widths_.begin(), widths_.end(), 0); }

QRect DrawnList::cellRect(int row, int column) const {
  if (column < 0 || column >= shownColumns()) return {};
  // With the grid on, each cell is one pixel narrower and shorter, so the grid line on the last
  // pixel of its column and row stays outside it.
  const int grid = showGrid() ? 1 : 0;
  const int x = columnLeft(column) - horizontalScrollBar()->value();
  // For example, row 5 with the bar at 3 and rowHeight 20 starts at y=40.
  const int y = (row - verticalScrollBar()->value()) * rowHeight_;
  return {x, y, widths_[size_t(column)] - grid, rowHeight_ - grid};
}

int DrawnList::rowAt(int y) const {
  if (y < 0) return -1;
  // For example, with the bar at 3 and rowHeight 20, y=45 gives row 5. A point below the last row
  // gives -1.
  const int row = verticalScrollBar()->value() + y / rowHeight_;
  return row < rowCount() ? row : -1;
}

int DrawnList::columnAt(int x) const {
  // Columns are walked from the scrolled left edge. A zero-width column never matches, and a point
  // right of the last column gives -1.
  int left = -horizontalScrollBar()->value();
  for (int c = 0; c < shownColumns(); ++c) {
    const int right = left + widths_[size_t(c)];
    if (x >= left && x < right) return c;
    left = right;
  }
  return -1;
}

// The widths are only stored here; nothing is laid out or repainted.
void DrawnList::setColumnPixelWidths(std::vector<int> widths) { widths_ = std::move(widths); }

void DrawnList::setSelectedRow(int row) {
  if (row == selected_) return;
  selected_ = row;
  viewport()->update();
}

void DrawnList::setCurrentColumn(int column) {
  if (column == currentColumn_) return;
  currentColumn_ = column;
  viewport()->update();
}

void DrawnList::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // A repaint is needed because the focus mark of the current cell and the active colours depend
  // on focus.
  viewport()->update();
}

void DrawnList::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void DrawnList::rowsChanged() {
  updateScrollRanges(false);
  viewport()->update();
}

void DrawnList::columnsChanged() {
  updateScrollRanges(true);
  heading_->update();
  viewport()->update();
}

// This is at least 1, even when the viewport is shorter than one row.
int DrawnList::visibleRows() const { return std::max(1, viewport()->height() / rowHeight_); }

void DrawnList::scrollToRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  QScrollBar* bar = verticalScrollBar();
  // The view scrolls only as far as needed: a row above the view becomes the first shown, and a
  // row below it becomes the last. For example, with 10 rows shown and the bar at 0, row 15 sets
  // the bar to 6.
  if (row < bar->value())
    bar->setValue(row);
  else if (row >= bar->value() + visibleRows())
    bar->setValue(row - visibleRows() + 1);
}

void DrawnList::updateScrollRanges(bool columns) {
  // A re-entry raised by the resizes inside this layout is ignored; the loop below checks the size
  // again itself.
  if (laying_) return;
  laying_ = true;
  // Showing or hiding a scroll bar changes the viewport: go round until it
  // keeps its size (twice at most, once for each bar).
  for (int round = 0; round < 3; ++round) {
    const QSize before = viewport()->size();
    // This step runs on a column change or when the viewport has a size not yet laid out for. The
    // flag is cleared so that a later round reacts only to a size change.
    if (columns || before != laidOutFor_) {
      columns = false;
      laidOutFor_ = before;
      viewportResized();
      placeHeading();
    }
    QScrollBar* v = verticalScrollBar();
    const int shown = visibleRows();
    // For example, 50 rows with 10 shown give the range 0 to 40, so the last page ends on the last
    // row.
    v->setRange(0, std::max(0, rowCount() - shown));
    v->setPageStep(shown);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, totalWidth() - viewport()->width()));
    h->setPageStep(std::max(1, viewport()->width()));
    placeScrollBars();
    if (viewport()->size() == before) break;
  }
  laying_ = false;
}

void DrawnList::placeScrollBars() {
  // The scroll area shows or hides a bar for a new range only from the event
  // loop; the viewport's size must follow at once, as the columns and the
  // rows that fit depend on it. Setting the margins lays the bars out now.
  const auto misplaced = [](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
    const bool needed = policy == Qt::ScrollBarAlwaysOn ||
                        (policy == Qt::ScrollBarAsNeeded && bar->minimum() < bar->maximum());
    // A bar is misplaced when its visibility disagrees with what its policy and range call for.
    return needed == bar->isHidden();
  };
  if (misplaced(verticalScrollBar(), verticalScrollBarPolicy()) ||
      misplaced(horizontalScrollBar(), horizontalScrollBarPolicy()))
    setViewportMargins(viewportMargins());
}

// The base class's resize handling is replaced entirely by the layout loop.
void DrawnList::resizeEvent(QResizeEvent*) { updateScrollRanges(false); }

void DrawnList::scrollContentsBy(int dx, int) {
  // Only a horizontal scroll moves the heading sections.
  if (dx != 0) heading_->update();
  viewport()->update();
}

void DrawnList::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // The heading height is measured again, and then the ranges are redone for the viewport it
  // leaves.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    measureHeading();
    updateScrollRanges(false);
  }
}

void DrawnList::paintHeading(QPainter& p, const QRect& strip) {
  {
    QStyleOption empty;
    empty.initFrom(heading_);
    empty.state |= QStyle::State_Horizontal;
    empty.rect = strip;
    // The whole strip is first drawn as empty header area, so any space right of the last section
    // matches the style.
    style()->drawControl(QStyle::CE_HeaderEmptyArea, &empty, &p, heading_);
  }
  QStyle::State state = QStyle::State_Horizontal | QStyle::State_Raised;
  if (isEnabled()) state |= QStyle::State_Enabled;
  if (window()->isActiveWindow()) state |= QStyle::State_Active;
  int left = -horizontalScrollBar()->value();
  const int count = shownColumns();
  for (int c = 0; c < count; ++c) {
    const int width = widths_[size_t(c)];
    const QRect r(left, 0, width, strip.height());
    left += width;
    // left advances before the skip, so a zero-width or off-strip column still shifts the columns
    // after it.
    if (width <= 0 || !r.intersects(strip)) continue;
    QStyleOptionHeaderV2 o;
    o.initFrom(heading_);
    o.state = state;
    o.orientation = Qt::Horizontal;
    o.rect = r;
    o.section = c;
    o.text = headingText(c);
    o.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    o.iconAlignment = Qt::AlignVCenter;
    o.textElideMode = Qt::ElideRight;
    o.selectedPosition = QStyleOptionHeader::NotAdjacent;
    // The position tells the style which section edges to round or join.
    o.position = count == 1       ? QStyleOptionHeader::OnlyOneSection
                 : c == 0         ? QStyleOptionHeader::Beginning
                 : c == count - 1 ? QStyleOptionHeader::End
                                  : QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &o, &p, heading_);
  }
}

void DrawnList::paintCell(QPainter& p, QStyleOptionViewItem& o, int, int) {
  style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, &p, this);
  style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, this);
}

void DrawnList::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRect dirty = event->rect();
  QStyleOptionViewItem base;
  base.initFrom(this);
  // Hover and focus are cleared from the base; focus is set back below only on the selected row's
  // current column.
  base.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  if (!hasFocus()) base.state &= ~QStyle::State_Active;
  base.font = font();
  base.fontMetrics = fontMetrics();
  const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  base.decorationSize = QSize(icon, icon);
  base.decorationPosition = QStyleOptionViewItem::Left;
  base.decorationAlignment = Qt::AlignCenter;
  base.textElideMode = Qt::ElideRight;
  base.showDecorationSelected = true;
  base.locale = locale();
  base.widget = this;
  base.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);

  // Focus on the viewport counts as well as focus on the list itself.
  const bool focused = hasFocus() || viewport()->hasFocus();
  const int rows = rowCount();
  const int first = verticalScrollBar()->value();
  // One row more than fully fits is painted, so a partly shown last row is drawn too. For example,
  // a viewport 95 high with rowHeight 20 and the bar at 0 paints rows 0 to 4.
  const int last = std::min(rows - 1, first + viewport()->height() / rowHeight_);
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < shownColumns(); ++c) {
      const QRect cell = cellRect(r, c);
      if (cell.width() <= 0 || !cell.intersects(dirty)) continue;
      QStyleOptionViewItem o(base);
      o.rect = cell;
      o.displayAlignment = cellAlignment(c) | Qt::AlignVCenter;
      o.text = cellText(r, c);
      // HasDisplay is set only for non-empty text, so empty cells draw no text.
      if (!o.text.isEmpty()) o.features |= QStyleOptionViewItem::HasDisplay;
      if (r == selected_) {
        o.state |= QStyle::State_Selected;
        if (c == currentColumn_ && focused) o.state |= QStyle::State_HasFocus;
      }
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &o, &p, this);
      // The painter is saved and restored around paintCell, so an override may change it without
      // affecting the next cell.
      p.save();
      paintCell(p, o, r, c);
      p.restore();
    }

  if (!showGrid() || rows == 0) return;
  QStyleOptionViewItem gridOption(base);
  const QColor colour =
      QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &gridOption, this)));
  p.setPen(QPen(colour, 1, gridStyle_));
  // Grid lines stop at the last column's right edge and the last painted row's bottom, so the area
  // beyond the table stays bare.
  const int right = std::min(dirty.right(), totalWidth() - horizontalScrollBar()->value() - 1);
  const int bottom = std::min(dirty.bottom(), (last - first + 1) * rowHeight_ - 1);
  for (int r = first; r <= last; ++r) {
    // Each row's line lies on its last pixel, the one cellRect leaves out of the cell.
    const int y = (r - first + 1) * rowHeight_ - 1;
    p.drawLine(dirty.left(), y, right, y);
  }
  int x = -horizontalScrollBar()->value();
  for (int c = 0; c < shownColumns(); ++c) {
    x += widths_[size_t(c)];
    // A zero-width column gets no vertical line, so two lines never overlap at the same x.
    if (widths_[size_t(c)] > 0) p.drawLine(x - 1, dirty.top(), x - 1, bottom);
  }
}

void DrawnList::selectAt(const QPoint& at, Qt::KeyboardModifiers modifiers) {
  const int row = rowAt(at.y());
  const int column = columnAt(at.x());
  if (row < 0 || column < 0) return;
  setCurrentColumn(column);
  // A Ctrl-click on the selected row clears the selection; any other click in a cell selects that
  // row.
  if ((modifiers & Qt::ControlModifier) && row == selected_)
    setSelectedRow(-1);
  else
    setSelectedRow(row);
}

void DrawnList::mousePressEvent(QMouseEvent* event) {
  selectAt(event->position().toPoint(), event->modifiers());
  // This is reported on every press, even one outside the cells that changed nothing.
  selectionMovedByUser();
}

void DrawnList::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the left button held moves the selection to the row under the pointer.
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  const int row = rowAt(at.y());
  if (row < 0 || columnAt(at.x()) < 0 || row == selected_) return;
  setSelectedRow(row);
  scrollToRow(row);
  selectionMovedByUser();
}

void DrawnList::keyPressEvent(QKeyEvent* event) {
  const int rows = rowCount();
  const int page = visibleRows();
  const int from = selected_;
  int to = from;
  switch (event->key()) {
  case Qt::Key_Down:
    // With no selection, each movement key selects row 0.
    to = from < 0 ? 0 : from + 1;
    break;
  case Qt::Key_Up:
    to = from < 0 ? 0 : from - 1;
    break;
  case Qt::Key_PageDown:
    to = from < 0 ? 0 : from + page;
    break;
  case Qt::Key_PageUp:
    to = from < 0 ? 0 : from - page;
    break;
  case Qt::Key_Home:
    to = 0;
    break;
  case Qt::Key_End:
    to = rows - 1;
    break;
  default:
    // Keys that do not move the selection go to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // The key is accepted even when the list is empty.
  event->accept();
  if (rows == 0) return;
  // For example, PageUp from row 3 with 10 rows shown gives -7, which is clamped to 0.
  to = std::clamp(to, 0, rows - 1);
  // No move means no repaint, no scroll and no report.
  if (to == from) return;
  setSelectedRow(to);
  scrollToRow(to);
  selectionMovedByUser();
}

} // namespace kzm1
