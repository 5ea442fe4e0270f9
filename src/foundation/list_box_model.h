#pragma once
// The rows of a list box as Qt's item views read them: text cells, a check
// bit per cell, headings, and for each column its type and alignment. The
// model shows the list's column count; cells of columns beyond it are kept
// but not shown. Rows keep their cells as plain strings, as far as the last
// cell written, so a list of a few thousand rows stays small.
//
// It checks nothing: the list box checks rows and columns before it asks.

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

namespace kzm1 {

class ListBoxModel final : public QAbstractTableModel {
  Q_OBJECT
public:
  enum class ColumnType { Plain, Editable, CheckBox };
  // Columns, shown and hidden, reach up to this many.
  static constexpr int kMaxColumns = 64;

  explicit ListBoxModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // An edit: the cell takes the text less TAB, CR and LF (a paste may carry
  // them), since rows travel as TAB-separated lines.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int shownColumns() const { return shownColumns_; }
  void setShownColumns(int count);

  QString text(int row, int column) const;
  void setText(int row, int column, const QString& text);
  bool checked(int row, int column) const { return rows_[size_t(row)].checks >> column & 1; }
  void setChecked(int row, int column, bool checked);

  QString heading(int column) const { return headings_[size_t(column)]; }
  void setHeading(int column, const QString& text);
  ColumnType type(int column) const { return types_[size_t(column)]; }
  void setType(int column, ColumnType type);
  Qt::Alignment alignment(int column) const { return alignments_[size_t(column)]; }
  void setAlignment(int column, Qt::Alignment alignment);

  void insertRowAt(int row, const QString& column0);
  void removeRowAt(int row);
  void clear();

  // Tells the views that the shown cells of these rows look different (what
  // a painting hook reads changed).
  void cellsRestyled(int firstRow, int lastRow);

private:
  struct Row {
    std::vector<QString> cells; // as far as the last cell written
    uint64_t checks = 0;        // bit c: column c's box is checked
  };
  static_assert(kMaxColumns <= 64, "a row keeps its check boxes in one word");

  void cellChanged(int row, int column);
  void columnChanged(int column);

  std::vector<Row> rows_;
  int shownColumns_ = 1;
  std::vector<QString> headings_;
  std::vector<ColumnType> types_;
  std::vector<Qt::Alignment> alignments_;
};

} // namespace kzm1
