#include "foundation/list_box.h"

#include "foundation/error_policy.h"
#include "foundation/longest_field.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kzm1 {

namespace {

// Draws the row highlight, lets the list paint the cell (cellTextPaint), then
// the check box and the text in the colour the list chose. Every row is as
// high as the list says.
class CellDelegate final : public QStyledItemDelegate {
public:
  CellDelegate(ListBox* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : list_->style();
    const bool selected = o.state & QStyle::State_Selected;
    QColor text = o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, painter, widget);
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
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
  }

  // Qt's editor for text, taking no more than a set-up file keeps of a cell.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) takeAtMost(*line);
    return editor;
  }

  // Only the height counts: the heading's sections keep the widths the list
  // gives them, so no cell's text is laid out to measure it.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, list_->rowHeight()};
  }

private:
  ListBox* list_;
};

// A table's row holds its grid line below the cell.
constexpr int kGridLine = 1;

QHeaderView* headerOf(QAbstractItemView* view) {
  if (auto* table = qobject_cast<QTableView*>(view)) return table->horizontalHeader();
  return static_cast<QTreeView*>(view)->header();
}

} // namespace

// The view of a list: Qt's table or tree view, handing its mouse presses,
// the ends of its edits and its size on to the list. A view the list has
// replaced waits hidden for the event loop to delete it; whatever still
// reaches it (the click whose focus change ended an edit, say, and its
// release) is taken and dropped.
template <class View> class ListBoxView final : public View {
public:
  explicit ListBoxView(ListBox* list) : View(list), list_(list) {}

protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (replaced()) return event->accept();
    list_->viewPressed(event, [&] { View::mousePressEvent(event); });
  }
  // The second click of a double click is a click like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (replaced()) return event->accept();
    if (list_->swallowMouse_ || this->state() == QAbstractItemView::EditingState) return;
    View::mouseMoveEvent(event);
    guarded([&] { list_->checkSelection(); });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (replaced()) return event->accept();
    if (list_->swallowMouse_) {
      list_->swallowMouse_ = false;
      event->accept();
      return;
    }
    View::mouseReleaseEvent(event);
    guarded([&] { list_->checkSelection(); });
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (replaced()) return event->accept();
    View::keyPressEvent(event);
    guarded([&] { list_->checkSelection(); });
  }
  // An edit goes with its view, unkept.
  void commitData(QWidget* editor) override {
    if (!replaced()) View::commitData(editor);
  }
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    if (replaced()) return;
    // Tab ends the edit as Return does; the list does not move on to edit
    // the next cell.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
      hint = QAbstractItemDelegate::SubmitModelCache;
    View::closeEditor(editor, hint);
    list_->viewEditorClosed(hint != QAbstractItemDelegate::RevertModelCache);
  }
  void resizeEvent(QResizeEvent* event) override {
    View::resizeEvent(event);
    if (!replaced()) list_->applyColumnWidths();
  }

private:
  bool replaced() const { return list_->madeView() != this; }

  ListBox* list_;
};

ListBox::ListBox(QWidget* parent)
    : ViewHost(Making::OnShow, parent), model_(new ListBoxModel(this)),
      selection_(new QItemSelectionModel(model_, this)) {
  // Selection changes by a path the list does not watch itself are picked
  // up once the event is over.
  connect(
      selection_, &QItemSelectionModel::selectionChanged, this,
      [this] { guarded([&] { checkSelection(); }); }, Qt::QueuedConnection);
}

ListBox::~ListBox() { dropView(); }

QStringList ListBox::eventNames() const {
  return {QStringLiteral("Open"), QStringLiteral("Change"), QStringLiteral("CellClick"),
          QStringLiteral("CellAction")};
}

QAbstractItemView* ListBox::makeView() {
  QAbstractItemView* v;
  if (showGrid()) {
    auto* table = new ListBoxView<QTableView>(this);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight() + kGridLine);
    table->setCornerButtonEnabled(false);
    table->setWordWrap(false);
    table->setShowGrid(true);
    table->setGridStyle(gridStyle() == 2 ? Qt::DotLine : Qt::SolidLine);
    setUpHeading(*table->horizontalHeader());
    v = table;
  } else {
    auto* tree = new ListBoxView<QTreeView>(this);
    setUpFlatTree(*tree);
    v = tree;
  }
  v->setItemDelegate(new CellDelegate(this, v));
  v->setModel(model_);
  // The list's selection takes the place of the one the view made for
  // itself, which would otherwise stay until the view goes.
  QItemSelectionModel* own = v->selectionModel();
  v->setSelectionModel(selection_);
  delete own;
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  v->setTabKeyNavigation(false);
  QHeaderView* header = headerOf(v);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(0);
  header->setVisible(headingShown_);
  if (listIndex() >= 0) v->scrollTo(model_->index(listIndex(), 0));
  return v;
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
  const int selected = listIndex();
  // An edit in a column that goes is dropped first, as with its row: the
  // view would keep it, and raise CellAction, from inside the removal.
  if (editing_.isValid() && editing_.column() >= count) closeEdit(false);
  model_->setShownColumns(count);
  applyRowHeight(); // a check-box column may come or go
  // New columns of the selected row are selected with it.
  if (selected >= 0 && count > 0)
    selection_->select(model_->index(selected, 0),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  applyColumnWidths();
  checkSelection();
}

void ListBox::setHasHeading(bool shown) {
  headingShown_ = shown;
  if (QAbstractItemView* v = madeView()) headerOf(v)->setVisible(shown);
}

QString ListBox::heading(int column) const {
  checkColumn(column);
  return model_->heading(column);
}

void ListBox::setHeading(int column, const QString& text) {
  checkColumn(column);
  model_->setHeading(column, text);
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
  QAbstractItemView* v = madeView();
  if (!v || applyingWidths_) return;
  applyingWidths_ = true;
  const int count = columnCount();
  const QStringList& entries = columnWidthEntries_;
  const int available = v->viewport()->width();
  std::vector<double> stars(size_t(count), 0.0); // share weight, 0 for a fixed width
  std::vector<int> widths(size_t(count), 0);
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
  QHeaderView* header = headerOf(v);
  for (int c = 0; c < count; ++c) header->resizeSection(c, widths[size_t(c)]);
  applyingWidths_ = false;
}

int ListBox::columnWidth(int column) {
  if (column < 0 || column >= columnCount()) return 0;
  return headerOf(&view())->sectionSize(column);
}

ListBox::ColumnType ListBox::columnType(int column) const {
  checkColumn(column);
  return model_->type(column);
}

void ListBox::setColumnType(int column, ColumnType type) {
  checkColumn(column);
  model_->setType(column, type);
  applyRowHeight();
}

Qt::Alignment ListBox::columnAlignment(int column) const {
  return column >= 0 && column < kMaxColumns ? model_->alignment(column) : Qt::AlignLeft;
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment) {
  checkColumn(column);
  model_->setAlignment(column, alignment & Qt::AlignHorizontal_Mask);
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
  QAbstractItemView* v = madeView();
  if (!v) return;
  auto* table = qobject_cast<QTableView*>(v);
  if (bool(table) != showGrid()) {
    // Lines come or go on a list already shown: the other kind of view,
    // made now, though a handler may be changing them from inside an event
    // of the view it replaces.
    editing_ = QPersistentModelIndex(); // an open edit goes with its view
    swallowMouse_ = false;              // as does a press it took
    replaceView();
    return;
  }
  if (table) table->setGridStyle(gridStyle() == 2 ? Qt::DotLine : Qt::SolidLine);
}

int ListBox::rowHeightFor(const QFont& font) const {
  QStyleOptionViewItem o;
  o.initFrom(this);
  o.font = font;
  o.fontMetrics = QFontMetrics(font);
  o.features = QStyleOptionViewItem::HasDisplay;
  o.text = QStringLiteral("X");
  // A check box takes its room too.
  for (int c = 0; c < columnCount(); ++c)
    if (model_->type(c) == ColumnType::CheckBox)
      o.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QWidget* widget = madeView() ? static_cast<QWidget*>(madeView()) : this;
  return std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, {}, widget).height());
}

int ListBox::rowHeight() const { return rowHeightFor(font()); }

void ListBox::applyRowHeight() {
  QAbstractItemView* v = madeView();
  if (!v) return;
  if (auto* table = qobject_cast<QTableView*>(v))
    table->verticalHeader()->setDefaultSectionSize(rowHeight() + kGridLine);
  else
    v->doItemsLayout(); // the tree asks the delegate for its rows' height
}

void ListBox::changeEvent(QEvent* event) {
  ViewHost::changeEvent(event);
  // The view has taken the new font already: its rows follow.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) applyRowHeight();
}

QRect ListBox::cellRect(int row, int column) {
  QAbstractItemView& v = view();
  return v.visualRect(model_->index(row, column));
}

void ListBox::repaintCells() { model_->cellsRestyled(0, listCount() - 1); }

int ListBox::listCount() const { return model_->rowCount(); }

void ListBox::addRow(const QString& column0) { insertRow(listCount(), column0); }

void ListBox::addRow(const QStringList& cells) {
  insertRow(listCount(), cells.value(0));
  for (int c = 1; c < cells.size() && c < kMaxColumns; ++c) setCell(lastIndex_, c, cells[c]);
}

void ListBox::insertRow(int row, const QString& column0) {
  if (row < 0 || row > listCount())
    throw std::out_of_range("list row " + std::to_string(row) + " out of range");
  if (reportedRow_ >= row) ++reportedRow_; // the selected row moves down with it
  model_->insertRowAt(row, column0);
  lastIndex_ = row;
  checkSelection();
}

void ListBox::removeRow(int row) {
  checkRow(row);
  // An edit goes with its row, unkept.
  if (editing_.isValid() && editing_.row() == row) closeEdit(false);
  releaseRows(*selection_, row, row);
  model_->removeRowAt(row);
  // A removed selected row stays reported, so checkSelection raises Change.
  if (reportedRow_ > row) --reportedRow_;
  if (lastIndex_ > row)
    --lastIndex_;
  else if (lastIndex_ == row)
    lastIndex_ = -1;
  checkSelection();
}

void ListBox::deleteAllRows() {
  model_->clear();
  lastIndex_ = -1;
  checkSelection();
}

QString ListBox::cell(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  return model_->text(row, column);
}

void ListBox::setCell(int row, int column, const QString& text) {
  checkRow(row);
  checkColumn(column);
  model_->setText(row, column, text);
}

bool ListBox::cellCheck(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  return model_->checked(row, column);
}

void ListBox::setCellCheck(int row, int column, bool checked) {
  checkRow(row);
  checkColumn(column);
  model_->setChecked(row, column, checked);
}

void ListBox::editCell(int row, int column) {
  checkRow(row);
  checkColumn(column);
  closeEdit(true);
  // The edit's handler may have emptied the list.
  checkRow(row);
  QAbstractItemView& v = view();
  const QModelIndex index = model_->index(row, column);
  if (index.isValid()) {
    selection_->setCurrentIndex(index,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    v.scrollTo(index);
    if (model_->flags(index) & Qt::ItemIsEditable) {
      editing_ = index;
      v.edit(index);
    }
  }
  checkSelection();
}

void ListBox::closeEdit(bool keep) {
  QAbstractItemView* v = madeView();
  if (!v || !editing_.isValid()) return;
  QWidget* editor = v->indexWidget(editing_);
  if (!editor) return;
  // As the editor does on Return or Escape.
  QAbstractItemDelegate* delegate = v->itemDelegate();
  if (keep) Q_EMIT delegate->commitData(editor);
  Q_EMIT delegate->closeEditor(editor, keep ? QAbstractItemDelegate::SubmitModelCache
                                            : QAbstractItemDelegate::RevertModelCache);
}

void ListBox::viewEditorClosed(bool kept) {
  const QPersistentModelIndex edited = editing_;
  editing_ = QPersistentModelIndex();
  if (!kept || !edited.isValid()) return;
  // Qt calls this from its own frames: an error stops here.
  isolated([&] { raiseCellAction(edited.row(), edited.column()); });
}

int ListBox::listIndex() const {
  const QItemSelection selected = selection_->selection();
  return selected.isEmpty() ? -1 : selected.constFirst().top();
}

void ListBox::setListIndex(int row) {
  if (row == -1) {
    selection_->clear();
  } else {
    checkRow(row);
    const QModelIndex index = model_->index(row, 0);
    selection_->setCurrentIndex(index,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (QAbstractItemView* v = madeView()) v->scrollTo(index);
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

void ListBox::viewPressed(QMouseEvent* event, const std::function<void()>& base) {
  swallowMouse_ = false;
  // The view the press came to. A handler that changes the grid lines makes
  // the other kind of view in its place while this one is still in its
  // press: the press ends there.
  QAbstractItemView* const v = madeView();
  const auto replaced = [&] { return madeView() != v; };
  const auto endPress = [&] {
    // Its release and drag are this view's to swallow, unless it is gone.
    swallowMouse_ = !replaced();
    event->accept();
  };
  // A press elsewhere ends an open edit as the click's focus change would.
  guarded([&] { closeEdit(true); });
  if (replaced()) return endPress();
  const QPoint at = event->position().toPoint();
  const QModelIndex index = v->indexAt(at);
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    base();
    guarded([&] { checkSelection(); });
    return;
  }
  const int row = index.row();
  const int column = index.column();
  const QPoint inCell = at - v->visualRect(index).topLeft();
  bool handled = true; // stays true when the handler fails: the press ends there
  guarded([&] { handled = Event_CellClick(row, column, inCell.x(), inCell.y()); });
  // The handler may have emptied or rebuilt the list, or replaced its view.
  if (handled || replaced() || row >= listCount() || column >= columnCount()) return endPress();
  base();
  guarded([&] {
    checkSelection();
    if (row >= listCount()) return;
    switch (model_->type(column)) {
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

} // namespace kzm1
