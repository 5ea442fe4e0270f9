#include "foundation/list_box.h"

#include "foundation/error_policy.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kzm1 {

namespace {

// Draws the row highlight, lets the list paint the cell (cellTextPaint), then
// the check box and the text in the colour the list chose.
class CellDelegate final : public QStyledItemDelegate {
public:
  explicit CellDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    o.displayAlignment = list_->columnAlignment(index.column()) | Qt::AlignVCenter;
    const bool selected = o.state & QStyle::State_Selected;
    QColor text = o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QStyle* style = list_->style();
    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, painter, list_);
    painter->restore();

    bool handled = false;
    painter->save();
    isolated([&] {
      handled = list_->cellTextPaint(*painter, index.row(), index.column(), o.rect, text);
    });
    painter->restore();
    if (handled) return;

    // The background is drawn: only the check box and the text remain.
    o.state &= ~QStyle::State_Selected;
    o.backgroundBrush = Qt::NoBrush;
    o.palette.setColor(QPalette::Text, text);
    o.palette.setColor(QPalette::HighlightedText, text);
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, list_);
  }

  // An edited cell takes the typed text less TAB, CR and LF (a paste may
  // carry them): rows travel as TAB-separated lines.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return QStyledItemDelegate::setModelData(editor, model, index);
    QString text = line->text();
    for (const QChar c : {u'\t', u'\r', u'\n'}) text.remove(c);
    model->setData(index, text, Qt::EditRole);
  }

private:
  ListBox* list_;
};

QString itemText(const QStandardItem* item) { return item ? item->text() : QString(); }

} // namespace

ListBox::ListBox(QWidget* parent)
    : QTableView(parent), model_(new QStandardItemModel(0, 1, this)),
      types_(kMaxColumns, ColumnType::Plain), alignments_(kMaxColumns, Qt::AlignLeft) {
  // The first column is there before the view takes the model, so the view
  // lays out its headers once.
  model_->setHeaderData(0, Qt::Horizontal, QString());
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  verticalHeader()->hide();
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(0);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setSortingEnabled(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setShowGrid(false);
  // Selection changes that come by a path the list does not watch itself are
  // picked up once the event is over.
  connect(
      selectionModel(), &QItemSelectionModel::selectionChanged, this,
      [this] { guarded([&] { checkSelection(); }); }, Qt::QueuedConnection);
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

void ListBox::ensureModelColumns(int count) {
  const int old = model_->columnCount();
  if (count <= old) return;
  model_->setColumnCount(count);
  for (int c = old; c < count; ++c) {
    model_->setHeaderData(c, Qt::Horizontal, QString());
    setColumnHidden(c, c >= columnCount_);
    if (types_[c] == ColumnType::CheckBox)
      for (int r = 0; r < listCount(); ++r) initRow(r);
  }
}

QStandardItem* ListBox::itemAt(int row, int column) {
  ensureModelColumns(column + 1);
  QStandardItem* item = model_->item(row, column);
  if (!item) {
    item = new QStandardItem;
    if (types_[column] == ColumnType::CheckBox) item->setData(Qt::Unchecked, Qt::CheckStateRole);
    model_->setItem(row, column, item);
  }
  return item;
}

void ListBox::initRow(int row) {
  for (int c = 0; c < model_->columnCount(); ++c)
    if (types_[c] == ColumnType::CheckBox) itemAt(row, c);
}

void ListBox::setColumnCount(int count) {
  if (count < 0 || count > kMaxColumns)
    throw std::out_of_range("column count " + std::to_string(count) + " out of range");
  columnCount_ = count;
  ensureModelColumns(count);
  for (int c = 0; c < model_->columnCount(); ++c) setColumnHidden(c, c >= count);
  applyColumnWidths();
}

bool ListBox::hasHeading() const { return !horizontalHeader()->isHidden(); }
void ListBox::setHasHeading(bool shown) { horizontalHeader()->setVisible(shown); }

QString ListBox::heading(int column) const {
  checkColumn(column);
  if (column >= model_->columnCount()) return {};
  return model_->headerData(column, Qt::Horizontal).toString();
}

void ListBox::setHeading(int column, const QString& text) {
  checkColumn(column);
  ensureModelColumns(column + 1);
  model_->setHeaderData(column, Qt::Horizontal, text);
}

void ListBox::setColumnWidths(const QString& widths) {
  columnWidthsText_ = widths;
  // The entries between commas and line ends, empty ones included.
  columnWidthEntries_.clear();
  if (!widths.trimmed().isEmpty())
    columnWidthEntries_ = QString(widths).replace(u'\r', u',').replace(u'\n', u',').split(u',');
  applyColumnWidths();
}

void ListBox::applyColumnWidths() {
  if (applyingWidths_) return; // a scroll bar that comes or goes resizes the viewport
  applyingWidths_ = true;
  const QStringList& entries = columnWidthEntries_;
  const int available = viewport()->width();
  std::vector<double> stars(columnCount_, 0.0); // share weight, 0 for a fixed width
  std::vector<int> widths(columnCount_, 0);
  int fixed = 0;
  double weights = 0;
  for (int c = 0; c < columnCount_; ++c) {
    const QString e = c < entries.size() ? entries[c].trimmed() : QStringLiteral("*");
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
  for (int c = 0; c < columnCount_; ++c)
    if (stars[c] > 0) {
      widths[c] = int(std::floor(rest * stars[c] / weights));
      given += widths[c];
      lastStar = c;
    }
  if (lastStar >= 0) widths[lastStar] += rest - given;
  for (int c = 0; c < columnCount_; ++c) horizontalHeader()->resizeSection(c, widths[c]);
  applyingWidths_ = false;
}

ListBox::ColumnType ListBox::columnType(int column) const {
  checkColumn(column);
  return types_[column];
}

void ListBox::setColumnType(int column, ColumnType type) {
  checkColumn(column);
  types_[column] = type;
  for (int r = 0; r < listCount(); ++r) {
    if (type == ColumnType::CheckBox) {
      QStandardItem* item = itemAt(r, column);
      if (!item->data(Qt::CheckStateRole).isValid())
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
    } else if (column < model_->columnCount()) {
      if (QStandardItem* item = model_->item(r, column))
        item->setData(QVariant(), Qt::CheckStateRole);
    }
  }
}

Qt::Alignment ListBox::columnAlignment(int column) const {
  return column >= 0 && column < kMaxColumns ? alignments_[column] : Qt::AlignLeft;
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment) {
  checkColumn(column);
  alignments_[column] = alignment & Qt::AlignHorizontal_Mask;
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
  setShowGrid(style > 0);
  setGridStyle(style == 2 ? Qt::DotLine : Qt::SolidLine);
}

int ListBox::listCount() const { return model_->rowCount(); }

void ListBox::addRow(const QString& column0) { insertRow(listCount(), column0); }

void ListBox::addRow(const QStringList& cells) {
  insertRow(listCount(), cells.value(0));
  for (int c = 1; c < cells.size() && c < kMaxColumns; ++c) setCell(lastIndex_, c, cells[c]);
}

void ListBox::insertRow(int row, const QString& column0) {
  if (row < 0 || row > listCount())
    throw std::out_of_range("list row " + std::to_string(row) + " out of range");
  model_->insertRow(row);
  itemAt(row, 0)->setText(column0);
  initRow(row);
  if (reportedRow_ >= row) ++reportedRow_; // the selected row moved down with it
  lastIndex_ = row;
  checkSelection();
}

void ListBox::removeRow(int row) {
  checkRow(row);
  // Qt would move the selection to a neighbour; the list selects nothing then.
  if (listIndex() == row) selectionModel()->clear();
  model_->removeRow(row);
  // A removed selected row stays reported, so checkSelection raises Change.
  if (reportedRow_ > row) --reportedRow_;
  if (lastIndex_ > row)
    --lastIndex_;
  else if (lastIndex_ == row)
    lastIndex_ = -1;
  checkSelection();
}

void ListBox::deleteAllRows() {
  model_->removeRows(0, listCount());
  lastIndex_ = -1;
  checkSelection();
}

QString ListBox::cell(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  if (column >= model_->columnCount()) return {};
  return itemText(model_->item(row, column));
}

void ListBox::setCell(int row, int column, const QString& text) {
  checkRow(row);
  checkColumn(column);
  itemAt(row, column)->setText(text);
}

bool ListBox::cellCheck(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  if (column >= model_->columnCount()) return false;
  const QStandardItem* item = model_->item(row, column);
  return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked) {
  checkRow(row);
  checkColumn(column);
  itemAt(row, column)->setData(checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ListBox::editCell(int row, int column) {
  checkRow(row);
  checkColumn(column);
  itemAt(row, column);
  const QModelIndex index = model_->index(row, column);
  editing_ = index;
  setCurrentIndex(index);
  edit(index);
}

int ListBox::listIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void ListBox::setListIndex(int row) {
  if (row == -1) {
    selectionModel()->clearSelection();
  } else {
    checkRow(row);
    selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
  }
  checkSelection();
}

bool ListBox::cellTextPaint(QPainter&, int, int, const QRect&, QColor&) { return false; }

bool ListBox::Event_CellClick(int row, int column, int x, int y) {
  return raiseEvent(QStringLiteral("CellClick"), {row, column, x, y}).toBool();
}

void ListBox::checkSelection() {
  const int now = listIndex();
  if (now == reportedRow_) return;
  reportedRow_ = now;
  raiseEvent(QStringLiteral("Change"));
}

void ListBox::raiseCellAction(int row, int column) {
  raiseEvent(QStringLiteral("CellAction"), {row, column});
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  swallowRelease_ = false;
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    QTableView::mousePressEvent(event);
    guarded([&] { checkSelection(); });
    return;
  }
  const int row = index.row();
  const int column = index.column();
  const QRect cellRect = visualRect(index);
  const QPoint at = event->position().toPoint() - cellRect.topLeft();
  bool handled = true; // stays true when the handler fails: the press ends there
  guarded([&] { handled = Event_CellClick(row, column, at.x(), at.y()); });
  // The handler may have emptied or rebuilt the list.
  if (handled || row >= listCount() || column >= model_->columnCount()) {
    swallowRelease_ = true;
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  guarded([&] {
    checkSelection();
    if (row >= listCount()) return;
    switch (types_[column]) {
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
  if (swallowRelease_) return;
  QTableView::mouseMoveEvent(event);
  guarded([&] { checkSelection(); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (swallowRelease_) {
    swallowRelease_ = false;
    event->accept();
    return;
  }
  QTableView::mouseReleaseEvent(event);
  guarded([&] { checkSelection(); });
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  QTableView::keyPressEvent(event);
  guarded([&] { checkSelection(); });
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  applyColumnWidths();
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QPersistentModelIndex edited = editing_;
  editing_ = QPersistentModelIndex();
  QTableView::closeEditor(editor, hint);
  if (hint == QAbstractItemDelegate::RevertModelCache || !edited.isValid()) return;
  // Qt calls this from its own frames: an error stops here.
  isolated([&] { raiseCellAction(edited.row(), edited.column()); });
}

} // namespace kzm1
