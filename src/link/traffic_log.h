#pragma once
// A one-column traffic list with a heading, as the port window's three logs.
// It keeps at most maxRows() rows: meter control changes are logged all the
// time, so over a long session an unbounded list would grow without end.
// Inserting at the top drops the oldest row from the bottom, appending at the
// bottom drops it from the top.

#include "foundation/drawn_list.h"

#include <deque>

namespace kzm1 {

class TrafficLog;

// The rows of one log, and the log that shows them (none for rows kept alone).
class TrafficLogModel final {
public:
  explicit TrafficLogModel(TrafficLog* view = nullptr) : view_(view) {}

  void insertTop(const QString& row);
  void append(const QString& row);
  void clear();
  int rowCount() const { return int(rows_.size()); }
  QString row(int i) const {
    return i >= 0 && size_t(i) < rows_.size() ? rows_[size_t(i)] : QString();
  }

  int maxRows() const { return maxRows_; }
  void setMaxRows(int n);

private:
  void dropFront();
  void dropBack();

  void moveSelection(int row); // -1: none
  void shown();

  TrafficLog* view_;
  std::deque<QString> rows_;
  int maxRows_ = 5000;
};

class TrafficLog final : public DrawnList {
  Q_OBJECT
public:
  TrafficLog(const QString& heading, QWidget* parent);
  TrafficLogModel& rows() { return model_; }
  const TrafficLogModel& rows() const { return model_; }

protected:
  int rowCount() const override { return model_.rowCount(); }
  QString headingText(int) const override { return heading_; }
  QString cellText(int row, int) const override { return model_.row(row); }
  void viewportResized() override;

private:
  friend class TrafficLogModel;

  QString heading_;
  TrafficLogModel model_;
};

} // namespace kzm1
