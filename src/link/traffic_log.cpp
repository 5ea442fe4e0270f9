#include "link/traffic_log.h"

namespace kzm1 {

TrafficLogModel::TrafficLogModel(QString heading, QObject* parent)
    : QAbstractListModel(parent), heading_(std::move(heading)) {}

void TrafficLogModel::insertTop(const QString& row) {
  if (int(rows_.size()) >= maxRows_) dropBack();
  beginInsertRows({}, 0, 0);
  rows_.push_front(row);
  endInsertRows();
}

void TrafficLogModel::append(const QString& row) {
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
  maxRows_ = std::max(1, n);
  while (int(rows_.size()) > maxRows_) dropBack();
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

int TrafficLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TrafficLogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return row(index.row());
}

QVariant TrafficLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section == 0) return heading_;
  return {};
}

TrafficLog::TrafficLog(const QString& heading, QWidget* parent)
    : QTreeView(parent), model_(heading, this) {
  setModel(&model_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
}

} // namespace kzm1
