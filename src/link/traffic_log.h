#pragma once
// A one-column traffic list with a heading, as the port window's three logs.
// It keeps at most maxRows() rows: meter control changes are logged all the
// time, so over a long session an unbounded list would grow without end.
// Inserting at the top drops the oldest row from the bottom, appending at the
// bottom drops it from the top.
//
// The rows live in a model of their own, so a log keeps its rows with no
// view (the port window shown and hidden at start-up makes none); a tree
// view shows them once the log stays shown.

#include "foundation/view_host.h"

#include <QAbstractListModel>
#include <deque>

namespace kzm1 {

class TrafficLogModel final : public QAbstractListModel {
  Q_OBJECT
public:
  explicit TrafficLogModel(const QString& heading = {}, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void insertTop(const QString& row);
  void append(const QString& row);
  void clear();
  QString row(int i) const {
    return i >= 0 && size_t(i) < rows_.size() ? rows_[size_t(i)] : QString();
  }

  int maxRows() const { return maxRows_; }
  void setMaxRows(int n);

private:
  void dropFront();
  void dropBack();

  QString heading_;
  std::deque<QString> rows_;
  int maxRows_ = 5000;
};

class TrafficLog final : public ViewHost {
  Q_OBJECT
public:
  TrafficLog(const QString& heading, QWidget* parent);
  ~TrafficLog() override;

  TrafficLogModel& rows() { return *model_; }
  const TrafficLogModel& rows() const { return *model_; }
  // The selected row, -1 for none (and while there is no view).
  int selectedRow() const;

protected:
  QAbstractItemView* makeView() override;

private:
  TrafficLogModel* model_;
};

} // namespace kzm1
