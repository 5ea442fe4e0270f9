/*
 * A bounded, one-column log model and the widget that shows it. TrafficLogModel keeps its rows in
 * a deque capped at maxRows_. Each insert first drops a row from the opposite end, and every
 * change is wrapped in the model's begin/end calls so an attached view stays in step. TrafficLog
 * owns the model, builds a single-selection tree view over it on demand and reads the selection
 * back through that view. A connection made in its constructor lets the view's selection give up
 * rows that are about to be removed.
 */
#include "link/traffic_log.h"

#include <QHeaderView>
#include <QTreeView>

namespace kzm1 {

TrafficLogModel::TrafficLogModel(const QString& heading, QObject* parent)
    : QAbstractListModel(parent), heading_(heading) {}

int TrafficLogModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has children.
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TrafficLogModel::data(const QModelIndex& index, int role) const {
  // Only column 0 has text; row() turns an out-of-range index into an empty string.
  if (role != Qt::DisplayRole || index.parent().isValid() || index.column() != 0) return {};
  return row(index.row());
}

QVariant TrafficLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section != 0) return {};
  if (role == Qt::DisplayRole) return heading_;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

void TrafficLogModel::insertTop(const QString& row) {
  // Dropping first keeps the size at maxRows_ or below. With 5000 rows and a cap of 5000, row 4999
  // goes, then the new row becomes row 0.
  if (int(rows_.size()) >= maxRows_) dropBack();
  beginInsertRows({}, 0, 0);
  rows_.push_front(row);
  endInsertRows();
}

void TrafficLogModel::append(const QString& row) {
  // The mirror of insertTop: the oldest row here is row 0.
  if (int(rows_.size()) >= maxRows_) dropFront();
  const int at = int(rows_.size());
  beginInsertRows({}, at, at);
  rows_.push_back(row);
  endInsertRows();
}

void TrafficLogModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void TrafficLogModel::setMaxRows(int n) {
  // With the cap at least 1, a full list is never empty, so dropFront and dropBack always have a
  // row to take.
  maxRows_ = std::max(1, n);
  const int over = int(rows_.size()) - maxRows_;
  if (over <= 0) return;
  // Keeps the top rows. With 10 rows and n = 4, rows 4 to 9 are removed.
  beginRemoveRows({}, maxRows_, int(rows_.size()) - 1);
  rows_.resize(size_t(maxRows_));
  endRemoveRows();
}

void TrafficLogModel::dropFront() {
  beginRemoveRows({}, 0, 0);
  rows_.pop_front();
  endRemoveRows();
}

void TrafficLogModel::dropBack() {
  const int last = int(rows_.size()) - 1;
  beginRemoveRows({}, last, last);
  rows_.pop_back();
  endRemoveRows();
}

TrafficLog::TrafficLog(const QString& heading, QWidget* parent)
    : ViewHost(Making::WhenStillShown, parent), model_(new TrafficLogModel(heading, this)) {
  // A selected row that leaves takes the selection with it. Connected before
  // any view takes the model, so this runs before the view moves it.
  connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            // No view has been made yet, so there is no selection to update.
            if (QAbstractItemView* v = madeView()) releaseRows(*v->selectionModel(), first, last);
          });
}

TrafficLog::~TrafficLog() { dropView(); }

QAbstractItemView* TrafficLog::makeView() {
  auto* tree = new QTreeView(this);
  setUpFlatTree(*tree);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setModel(model_);
  tree->header()->setStretchLastSection(true);
  return tree;
}

int TrafficLog::selectedRow() const {
  const QAbstractItemView* v = madeView();
  if (!v) return -1;
  const QModelIndexList selected = v->selectionModel()->selectedIndexes();
  // With single selection over one column, at most one index is selected.
  return selected.isEmpty() ? -1 : selected.constFirst().row();
}

} // namespace kzm1
