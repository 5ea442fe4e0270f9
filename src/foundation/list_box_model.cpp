/*
 * Keeps the list box's rows and column settings and answers Qt's item views from them: rowCount,
 * columnCount, data, flags and headerData read rows_ and the per-column vectors, while the setters
 * change them and emit dataChanged, headerDataChanged or the begin/end row and column
 * notifications so the views stay in step. Each row stores its cells only as far as the last one
 * written, plus one 64-bit word of check bits. Columns at or beyond shownColumns_ keep their data
 * but send no notification to any view.
 */
#include "foundation/list_box_model.h"

namespace kzm1 {

// The per-column vectors are sized to kMaxColumns at once, so a column's heading, type and
// alignment can be set before it is shown; every column starts Plain and left-aligned.
ListBoxModel::ListBoxModel(QObject* parent)
    : QAbstractTableModel(parent), headings_(kMaxColumns), types_(kMaxColumns, ColumnType::Plain),
      alignments_(kMaxColumns, Qt::AlignLeft) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has children, so any valid parent gets 0.
  return parent.isValid() ? 0 : int(rows_.size());
}

int ListBoxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownColumns_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  // checkIndex with IndexIsValid also rejects an index outside rowCount and columnCount, so the
  // rows and column vectors are read only inside the model.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return text(row, column);
  case Qt::CheckStateRole:
    // Only check-box columns answer the check role; the empty variant makes the view draw no box
    // in other columns.
    if (types_[size_t(column)] != ColumnType::CheckBox) return {};
    return checked(row, column) ? Qt::Checked : Qt::Unchecked;
  case Qt::TextAlignmentRole:
    // The column's horizontal alignment is always joined with vertical centring, e.g. AlignRight
    // gives AlignRight | AlignVCenter.
    return int(alignments_[size_t(column)] | Qt::AlignVCenter);
  default:
    return {};
  }
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only edits are taken: any other role, the check state included, returns false and changes
  // nothing.
  if (role != Qt::EditRole ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return false;
  QString text = value.toString();
  // E.g. a pasted "a\tb\r\n" is stored as "ab".
  for (const QChar c : {u'\t', u'\r', u'\n'}) text.remove(c);
  setText(index.row(), index.column(), text);
  return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  // No ItemIsUserCheckable flag is ever set, so a view never toggles a box on its own.
  if (types_[size_t(index.column())] == ColumnType::Editable) f |= Qt::ItemIsEditable;
  return f;
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headings of shown columns; headings are always left-aligned, whatever their
  // column's alignment.
  if (orientation != Qt::Horizontal || section < 0 || section >= shownColumns_) return {};
  if (role == Qt::DisplayRole) return headings_[size_t(section)];
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

void ListBoxModel::setShownColumns(int count) {
  // shownColumns_ changes between begin and end so the views see the old count before and the new
  // one after; e.g. 3 to 5 inserts columns 3..4, 5 to 2 removes 2..4, and cells of removed columns
  // stay in the rows. An equal count does nothing.
  if (count > shownColumns_) {
    beginInsertColumns({}, shownColumns_, count - 1);
    shownColumns_ = count;
    endInsertColumns();
  } else if (count < shownColumns_) {
    beginRemoveColumns({}, count, shownColumns_ - 1);
    shownColumns_ = count;
    endRemoveColumns();
  }
}

// A column past the row's stored cells was never written and reads as the empty text; the row
// itself must exist.
QString ListBoxModel::text(int row, int column) const {
  const std::vector<QString>& cells = rows_[size_t(row)].cells;
  return size_t(column) < cells.size() ? cells[size_t(column)] : QString();
}

void ListBoxModel::setText(int row, int column, const QString& text) {
  std::vector<QString>& cells = rows_[size_t(row)].cells;
  // E.g. writing column 4 of a row with one cell grows it to five, columns 1..3 empty.
  if (size_t(column) >= cells.size()) cells.resize(size_t(column) + 1);
  cells[size_t(column)] = text;
  cellChanged(row, column);
}

void ListBoxModel::setChecked(int row, int column, bool checked) {
  // One bit per column: column 3 is the bit of value 8.
  const uint64_t bit = uint64_t(1) << column;
  uint64_t& checks = rows_[size_t(row)].checks;
  checks = checked ? checks | bit : checks & ~bit;
  cellChanged(row, column);
}

void ListBoxModel::cellChanged(int row, int column) {
  // A change to a hidden column reaches no view, as its index would lie outside columnCount.
  if (column >= shownColumns_) return;
  const QModelIndex i = index(row, column);
  Q_EMIT dataChanged(i, i);
}

void ListBoxModel::columnChanged(int column) {
  // One notification covers the whole column from row 0 to the last; none when the column is
  // hidden or there are no rows.
  if (column >= shownColumns_ || rows_.empty()) return;
  Q_EMIT dataChanged(index(0, column), index(int(rows_.size()) - 1, column));
}

void ListBoxModel::setHeading(int column, const QString& text) {
  headings_[size_t(column)] = text;
  if (column < shownColumns_) Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void ListBoxModel::setType(int column, ColumnType type) {
  types_[size_t(column)] = type;
  // A box that stops being a box forgets its check; one that becomes a box
  // keeps the check it had.
  if (type != ColumnType::CheckBox)
    for (Row& r : rows_) r.checks &= ~(uint64_t(1) << column);
  columnChanged(column);
}

void ListBoxModel::setAlignment(int column, Qt::Alignment alignment) {
  alignments_[size_t(column)] = alignment;
  columnChanged(column);
}

// The new row holds only its first cell and no checks; row may equal the row count to append.
void ListBoxModel::insertRowAt(int row, const QString& column0) {
  beginInsertRows({}, row, row);
  Row r;
  r.cells.push_back(column0);
  rows_.insert(rows_.begin() + row, std::move(r));
  endInsertRows();
}

void ListBoxModel::removeRowAt(int row) {
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ListBoxModel::clear() {
  // A reset rather than row-by-row removal: the views drop all their indexes at once.
  beginResetModel();
  rows_.clear();
  endResetModel();
}

// The range is clipped to existing rows and spans every shown column; e.g. 5..100 with 10 rows
// notifies rows 5..9, and a range wholly outside notifies nothing.
void ListBoxModel::cellsRestyled(int firstRow, int lastRow) {
  if (rows_.empty() || shownColumns_ == 0) return;
  firstRow = std::max(0, firstRow);
  lastRow = std::min(int(rows_.size()) - 1, lastRow);
  if (firstRow > lastRow) return;
  Q_EMIT dataChanged(index(firstRow, 0), index(lastRow, shownColumns_ - 1));
}

} // namespace kzm1
