#include "foundation/list_box.h"

#include "foundation/error_policy.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kzm1 {

ListBox::ListBox(QWidget* parent)
    : DrawnList(parent), headings_(kMaxColumns), types_(kMaxColumns, ColumnType::Plain),
      alignments_(kMaxColumns, Qt::AlignLeft) {
  // Rows as high as a table's.
  setRowHeight(style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, this));
}

QStringList ListBox::eventNames() const {
  return {QStringLiteral("Open"), QStringLiteral("Change"), QStringLiteral("CellClick"),
          QStringLiteral("CellAction")};
}

void ListBox::checkRow(int row) const {
  if (row < 0 || row >= listCount())
    throw std::out_of_range("list row " + std::to_string(row) + " out of range");
}

void ListBox::checkColumn(int column) const {
  if (column < 0 || column >= kMaxColumns)
    throw std::out_of_range("list column " + std::to_string(column) + " out of range");
}

void ListBox::setColumnCount(int count) {
  if (count < 0 || count > kMaxColumns)
    throw std::out_of_range("column count " + std::to_string(count) + " out of range");
  if (editColumn_ >= count) closeEditor(false);
  columnCount_ = count;
  columnsChanged();
}

QString ListBox::heading(int column) const {
  checkColumn(column);
  return headings_[size_t(column)];
}

void ListBox::setHeading(int column, const QString& text) {
  checkColumn(column);
  headings_[size_t(column)] = text;
  if (hasHeading()) update();
}

QString ListBox::headingText(int column) const { return headings_[size_t(column)]; }

void ListBox::setColumnWidths(const QString& widths) {
  columnWidthsText_ = widths;
  // The entries between commas and line ends, empty ones included.
  columnWidthEntries_.clear();
  if (!widths.trimmed().isEmpty())
    columnWidthEntries_ = QString(widths).replace(u'\r', u',').replace(u'\n', u',').split(u',');
  columnsChanged();
}

void ListBox::viewportResized() {
  const QStringList& entries = columnWidthEntries_;
  const int available = viewport()->width();
  std::vector<double> stars(size_t(columnCount_), 0.0); // share weight, 0 for a fixed width
  std::vector<int> widths(size_t(columnCount_), 0);
  int fixed = 0;
  double weights = 0;
  for (size_t c = 0; c < widths.size(); ++c) {
    const QString e =
        qsizetype(c) < entries.size() ? entries[qsizetype(c)].trimmed() : QStringLiteral("*");
    bool ok = false;
    if (e.endsWith(u'%')) {
      const double pct = e.chopped(1).trimmed().toDouble(&ok);
      if (ok) widths[c] = int(std::floor(available * pct / 100.0));
    } else if (e.endsWith(u'*')) {
      const QString w = e.chopped(1).trimmed();
      stars[c] = w.isEmpty() ? 1.0 : w.toDouble(&ok);
      if (w.isEmpty() || !ok || stars[c] < 0) stars[c] = 1.0;
      ok = false;
    } else {
      widths[c] = e.toInt(&ok);
    }
    if (ok) {
      widths[c] = std::max(0, widths[c]);
      fixed += widths[c];
    } else if (stars[c] == 0) {
      stars[c] = 1.0; // unreadable entry: a share like "*"
    }
    weights += stars[c];
  }
  const int rest = std::max(0, available - fixed);
  int given = 0;
  int lastStar = -1;
  for (size_t c = 0; c < widths.size(); ++c)
    if (stars[c] > 0) {
      widths[c] = int(std::floor(rest * stars[c] / weights));
      given += widths[c];
      lastStar = int(c);
    }
  if (lastStar >= 0) widths[size_t(lastStar)] += rest - given;
  setColumnPixelWidths(std::move(widths));
  placeEditor();
}

ListBox::ColumnType ListBox::columnType(int column) const {
  checkColumn(column);
  return types_[size_t(column)];
}

void ListBox::setColumnType(int column, ColumnType type) {
  checkColumn(column);
  types_[size_t(column)] = type;
  // A box that stops being a box forgets its check; one that becomes a box
  // keeps the check it had.
  if (type != ColumnType::CheckBox)
    for (Row& r : rows_) r.checks &= ~(uint64_t(1) << column);
  viewport()->update();
}

Qt::Alignment ListBox::columnAlignment(int column) const {
  return column >= 0 && column < kMaxColumns ? alignments_[size_t(column)] : Qt::AlignLeft;
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment) {
  checkColumn(column);
  alignments_[size_t(column)] = alignment & Qt::AlignHorizontal_Mask;
  viewport()->update();
}

void ListBox::setGridLinesHorizontal(int style) {
  gridHorizontal_ = style;
  applyGridLines();
}

void ListBox::setGridLinesVertical(int style) {
  gridVertical_ = style;
  applyGridLines();
}

void ListBox::applyGridLines() {
  const int style = std::max(gridHorizontal_, gridVertical_);
  setGridPen(style <= 0 ? Qt::NoPen : style == 2 ? Qt::DotLine : Qt::SolidLine);
  placeEditor();
}

int ListBox::listCount() const { return int(rows_.size()); }

void ListBox::addRow(const QString& column0) { insertRow(listCount(), column0); }

void ListBox::addRow(const QStringList& cells) {
  insertRow(listCount(), cells.value(0));
  for (int c = 1; c < cells.size() && c < kMaxColumns; ++c) setCell(lastIndex_, c, cells[c]);
}

void ListBox::insertRow(int row, const QString& column0) {
  if (row < 0 || row > listCount())
    throw std::out_of_range("list row " + std::to_string(row) + " out of range");
  Row r;
  r.cells.push_back(column0);
  rows_.insert(rows_.begin() + row, std::move(r));
  // The selected and the edited row move down with it.
  if (selectedRow() >= row) setSelectedRow(selectedRow() + 1);
  if (reportedRow_ >= row) ++reportedRow_;
  if (editRow_ >= row) ++editRow_;
  lastIndex_ = row;
  rowsChanged();
  placeEditor();
  checkSelection();
}

void ListBox::removeRow(int row) {
  checkRow(row);
  if (editRow_ == row) closeEditor(false);
  rows_.erase(rows_.begin() + row);
  // The removed selected row leaves nothing selected; it stays reported, so
  // checkSelection raises Change.
  if (selectedRow() == row)
    setSelectedRow(-1);
  else if (selectedRow() > row)
    setSelectedRow(selectedRow() - 1);
  if (reportedRow_ > row) --reportedRow_;
  if (editRow_ > row) --editRow_;
  if (lastIndex_ > row)
    --lastIndex_;
  else if (lastIndex_ == row)
    lastIndex_ = -1;
  rowsChanged();
  placeEditor();
  checkSelection();
}

void ListBox::deleteAllRows() {
  closeEditor(false);
  rows_.clear();
  setSelectedRow(-1);
  lastIndex_ = -1;
  rowsChanged();
  checkSelection();
}

QString ListBox::cell(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  return cellText(row, column);
}

QString ListBox::cellText(int row, int column) const {
  const std::vector<QString>& cells = rows_[size_t(row)].cells;
  return size_t(column) < cells.size() ? cells[size_t(column)] : QString();
}

void ListBox::setCell(int row, int column, const QString& text) {
  checkRow(row);
  checkColumn(column);
  std::vector<QString>& cells = rows_[size_t(row)].cells;
  if (size_t(column) >= cells.size()) cells.resize(size_t(column) + 1);
  cells[size_t(column)] = text;
  if (column < columnCount_) viewport()->update(cellRect(row, column));
}

bool ListBox::cellCheck(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  return rows_[size_t(row)].checks >> column & 1;
}

void ListBox::setCellCheck(int row, int column, bool checked) {
  checkRow(row);
  checkColumn(column);
  const uint64_t bit = uint64_t(1) << column;
  uint64_t& checks = rows_[size_t(row)].checks;
  checks = checked ? checks | bit : checks & ~bit;
  if (column < columnCount_) viewport()->update(cellRect(row, column));
}

void ListBox::editCell(int row, int column) {
  checkRow(row);
  checkColumn(column);
  closeEditor(true);
  // The edit handler may have emptied the list.
  checkRow(row);
  setSelectedRow(row);
  setCurrentColumn(column);
  scrollToRow(row);
  editRow_ = row;
  editColumn_ = column;
  editor_ = new QLineEdit(viewport());
  editor_->setFrame(false);
  editor_->setText(cellText(row, column));
  editor_->selectAll();
  editor_->installEventFilter(this);
  placeEditor();
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  checkSelection();
}

void ListBox::placeEditor() {
  if (!editor_) return;
  const QRect r = cellRect(editRow_, editColumn_);
  editor_->setVisible(!r.isEmpty());
  editor_->setGeometry(r);
}

void ListBox::scrollContentsBy(int dx, int dy) {
  DrawnList::scrollContentsBy(dx, dy);
  placeEditor();
}

void ListBox::closeEditor(bool keep) {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  const int row = editRow_;
  const int column = editColumn_;
  editor_ = nullptr;
  editRow_ = editColumn_ = -1;
  editor->removeEventFilter(this);
  const bool hadFocus = editor->hasFocus();
  editor->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  editor->deleteLater(); // it may be in the middle of its own key or focus event
  if (!keep || row < 0 || row >= listCount()) return;
  // An edited cell takes the typed text less TAB, CR and LF (a paste may
  // carry them): rows travel as TAB-separated lines.
  QString text = editor->text();
  for (const QChar c : {u'\t', u'\r', u'\n'}) text.remove(c);
  setCell(row, column, text);
  raiseCellAction(row, column);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return DrawnList::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      isolated([&] { closeEditor(true); });
      return true;
    case Qt::Key_Escape:
      closeEditor(false);
      return true;
    default:
      break;
    }
  } else if (event->type() == QEvent::FocusOut) {
    // A click elsewhere keeps the edit, as Return does; a menu or a box that
    // opens over the window does not end it.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
      isolated([&] { closeEditor(true); });
  }
  return false;
}

int ListBox::listIndex() const { return selectedRow(); }

void ListBox::setListIndex(int row) {
  if (row != -1) checkRow(row);
  setSelectedRow(row);
  setCurrentColumn(0);
  scrollToRow(row);
  checkSelection();
}

bool ListBox::cellTextPaint(QPainter&, int, int, const QRect&, QColor&) { return false; }

void ListBox::paintCell(QPainter& p, QStyleOptionViewItem& o, int row, int column) {
  const bool selected = o.state & QStyle::State_Selected;
  QColor text = o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  QStyle* s = style();
  p.save();
  s->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, &p, this);
  p.restore();

  bool handled = false;
  p.save();
  isolated([&] { handled = cellTextPaint(p, row, column, o.rect, text); });
  p.restore();
  if (handled) return;

  // The background is drawn: only the check box and the text remain.
  if (types_[size_t(column)] == ColumnType::CheckBox) {
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    o.checkState = rows_[size_t(row)].checks >> column & 1 ? Qt::Checked : Qt::Unchecked;
  }
  o.state &= ~QStyle::State_Selected;
  o.backgroundBrush = Qt::NoBrush;
  o.palette.setColor(QPalette::Text, text);
  o.palette.setColor(QPalette::HighlightedText, text);
  s->drawControl(QStyle::CE_ItemViewItem, &o, &p, this);
}

bool ListBox::Event_CellClick(int row, int column, int x, int y) {
  return raiseEvent(QStringLiteral("CellClick"), {row, column, x, y}).toBool();
}

void ListBox::checkSelection() {
  const int now = listIndex();
  if (now == reportedRow_) return;
  reportedRow_ = now;
  raiseEvent(QStringLiteral("Change"));
}

void ListBox::selectionMovedByUser() {
  guarded([&] { checkSelection(); });
}

void ListBox::raiseCellAction(int row, int column) {
  raiseEvent(QStringLiteral("CellAction"), {row, column});
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  swallowRelease_ = false;
  // A press elsewhere ends an open edit as the click's focus change would.
  if (editor_) guarded([&] { closeEditor(true); });
  const QPoint at = event->position().toPoint();
  const int row = rowAt(at.y());
  const int column = columnAt(at.x());
  if (event->button() != Qt::LeftButton || row < 0 || column < 0) {
    DrawnList::mousePressEvent(event);
    return;
  }
  const QPoint inCell = at - cellRect(row, column).topLeft();
  bool handled = true; // stays true when the handler fails: the press ends there
  guarded([&] { handled = Event_CellClick(row, column, inCell.x(), inCell.y()); });
  // The handler may have emptied or rebuilt the list.
  if (handled || row >= listCount() || column >= columnCount_) {
    swallowRelease_ = true;
    event->accept();
    return;
  }
  selectAt(at, event->modifiers());
  guarded([&] {
    checkSelection();
    if (row >= listCount()) return;
    switch (types_[size_t(column)]) {
    case ColumnType::CheckBox:
      setCellCheck(row, column, !cellCheck(row, column));
      raiseCellAction(row, column);
      break;
    case ColumnType::Editable:
      editCell(row, column);
      break;
    case ColumnType::Plain:
      break;
    }
  });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double click is a click like the first.
  mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (swallowRelease_ || editor_) return;
  DrawnList::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (swallowRelease_) swallowRelease_ = false;
  event->accept();
}

} // namespace kzm1
