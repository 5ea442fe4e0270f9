#include "link/traffic_log.h"

namespace kzm1 {

namespace {
int selected(const TrafficLog* view) { return view ? view->selectedRow() : -1; }
} // namespace

void TrafficLogModel::moveSelection(int row) {
  if (view_) view_->setSelectedRow(row);
}

void TrafficLogModel::shown() {
  if (view_) view_->rowsChanged();
}

void TrafficLogModel::insertTop(const QString& row) {
  if (int(rows_.size()) >= maxRows_) dropBack();
  rows_.push_front(row);
  // The selection stays on its row.
  if (selected(view_) >= 0) moveSelection(selected(view_) + 1);
  shown();
}

void TrafficLogModel::append(const QString& row) {
  if (int(rows_.size()) >= maxRows_) dropFront();
  rows_.push_back(row);
  shown();
}

void TrafficLogModel::clear() {
  rows_.clear();
  moveSelection(-1);
  shown();
}

void TrafficLogModel::setMaxRows(int n) {
  maxRows_ = std::max(1, n);
  while (int(rows_.size()) > maxRows_) dropBack();
  shown();
}

void TrafficLogModel::dropFront() {
  rows_.pop_front();
  moveSelection(std::max(-1, selected(view_) - 1));
}

void TrafficLogModel::dropBack() {
  rows_.pop_back();
  if (selected(view_) >= int(rows_.size())) moveSelection(-1);
}

TrafficLog::TrafficLog(const QString& heading, QWidget* parent)
    : DrawnList(parent), heading_(heading), model_(this) {
  rowsChanged();
}

void TrafficLog::viewportResized() { setColumnPixelWidths({viewport()->width()}); }

} // namespace kzm1
