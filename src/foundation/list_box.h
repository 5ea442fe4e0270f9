#pragma once
// The multi-column list box every list of the program is built on: rows of
// text cells addressed by row and column (both from 0), an optional heading
// row, column widths given as text, plain, editable and check-box columns,
// and one selected row at most. It reports to its owner through events:
//
//   "Open"       raised by the form when the window opens (the list raises nothing itself)
//   "Change"     the selected row changed, by the user or by code (also when the
//                selected row is removed)
//   "CellClick"  (row, column, x, y) -> Boolean, on the mouse press on a cell,
//                x and y inside the cell, before the list does anything with it.
//                True: the click is handled and the list does nothing else.
//                False (or not wired): the list selects the row, toggles a
//                check-box cell or starts editing an editable cell.
//   "CellAction" (row, column) after the user toggled a check-box cell or
//                finished editing a cell
//
// Code that changes cells, rows or check boxes raises no event but Change.
// A row that does not exist is an error (std::out_of_range). Columns beyond
// the column count are hidden but keep their cells, so a list can carry data
// it does not show; reading a cell never written gives the empty text.
// The list never sorts.

#include "foundation/control.h"
#include "foundation/drawn_list.h"

#include <cstdint>
#include <vector>

class QLineEdit;
class QPainter;

namespace kzm1 {

class ListBox : public DrawnList, public EventSource {
  Q_OBJECT
public:
  enum class ColumnType { Plain, Editable, CheckBox };
  // Hidden data columns reach up to this many columns in all.
  static constexpr int kMaxColumns = 64;

  explicit ListBox(QWidget* parent = nullptr);

  QStringList eventNames() const override;

  // Columns.
  int columnCount() const { return columnCount_; }
  void setColumnCount(int count); // 1 .. kMaxColumns
  QString heading(int column) const;
  void setHeading(int column, const QString& text);
  // Entries separated by commas or carriage returns, one per column: "50%"
  // (of the list's width), "40" (pixels) or "*" / "2*" (a share of what is
  // left). Columns without an entry share the rest; entries beyond the column
  // count are ignored.
  QString columnWidths() const { return columnWidthsText_; }
  void setColumnWidths(const QString& widths);
  ColumnType columnType(int column) const;
  void setColumnType(int column, ColumnType type);
  Qt::Alignment columnAlignment(int column) const;
  void setColumnAlignment(int column, Qt::Alignment alignment);
  // Grid-line styles: 0 none, 1 thin solid, 2 thin dotted, 3 thick solid.
  // Both directions are drawn alike: any style above 0 turns both on.
  void setGridLinesHorizontal(int style);
  void setGridLinesVertical(int style);

  // Rows.
  int listCount() const;
  int lastIndex() const { return lastIndex_; } // the row added or inserted last, -1 none
  void addRow(const QString& column0 = {});
  void addRow(const QStringList& cells);
  void insertRow(int row, const QString& column0 = {}); // row == listCount() appends
  void removeRow(int row);
  void deleteAllRows();

  // Cells.
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  bool cellCheck(int row, int column) const;
  void setCellCheck(int row, int column, bool checked);
  // Starts editing a cell as a click on an editable cell does.
  void editCell(int row, int column);

  // Selection.
  int listIndex() const;
  void setListIndex(int row); // -1: none

  // Called for every cell before its text is drawn, with the cell's rectangle
  // and the colour the text will take. A subclass may fill the cell and change
  // the colour; returning true means it drew everything itself.
  virtual bool cellTextPaint(QPainter& g, int row, int column, const QRect& cell,
                             QColor& textColor);

protected:
  // The press on a cell, before the list does anything with it: raises
  // CellClick. A subclass that takes the click itself overrides it; true means
  // handled, and the list does nothing else with the press.
  virtual bool Event_CellClick(int row, int column, int x, int y);

  // Throw std::out_of_range for a row that does not exist or a column beyond
  // kMaxColumns.
  void checkRow(int row) const;
  void checkColumn(int column) const;

  int rowCount() const override { return listCount(); }
  QString headingText(int column) const override;
  QString cellText(int row, int column) const override;
  Qt::Alignment cellAlignment(int column) const override { return columnAlignment(column); }
  void paintCell(QPainter& p, QStyleOptionViewItem& o, int row, int column) override;
  void selectionMovedByUser() override;
  void viewportResized() override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  struct Row {
    std::vector<QString> cells; // as far as the last cell written
    uint64_t checks = 0;        // bit c: column c's box is checked
  };
  static_assert(kMaxColumns <= 64, "a row keeps its check boxes in one word");

  void applyGridLines();
  void checkSelection(); // raises Change when the selected row is another one
  void raiseCellAction(int row, int column);
  // Ends the open edit: kept, the cell takes the text and CellAction comes.
  void closeEditor(bool keep);
  void placeEditor();

  std::vector<Row> rows_;
  std::vector<QString> headings_;
  int columnCount_ = 1;
  int lastIndex_ = -1;
  int reportedRow_ = -1; // the selection the owner last heard of
  QString columnWidthsText_;
  QStringList columnWidthEntries_; // the text's entries, split once when it is set
  std::vector<ColumnType> types_;
  std::vector<Qt::Alignment> alignments_;
  int gridHorizontal_ = 0;
  int gridVertical_ = 0;
  QLineEdit* editor_ = nullptr;
  int editRow_ = -1;
  int editColumn_ = -1;
  bool swallowRelease_ = false; // the press was handled by CellClick: its drag and release too
};

} // namespace kzm1
