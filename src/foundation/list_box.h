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
// Code that changes cells, rows, columns or check boxes raises no event but
// Change: an open edit whose row or column goes is dropped, unkept. An event
// handler may change the list in any way, its grid lines (and so its view)
// included; a view replaced from inside one of its own events goes once
// control is back in the event loop. A cell's editor takes at most
// kLongestField characters.
// A row that does not exist is an error (std::out_of_range). Columns beyond
// the column count are hidden but keep their cells, so a list can carry data
// it does not show; reading a cell never written gives the empty text.
// The list never sorts.
//
// The rows live in the list's model; Qt's item views show them (a table view
// where the list has grid lines, a tree view where it has none), made when
// the list is first shown or its geometry is asked for. Keyboard, type-ahead,
// scrolling and accessibility are the views' own.

#include "foundation/control.h"
#include "foundation/list_box_model.h"
#include "foundation/view_host.h"

#include <QPersistentModelIndex>
#include <algorithm>
#include <functional>

class QItemSelectionModel;
class QMouseEvent;
class QPainter;

namespace kzm1 {

template <class View> class ListBoxView;

class ListBox : public ViewHost, public EventSource {
  Q_OBJECT
public:
  using ColumnType = ListBoxModel::ColumnType;
  static constexpr int kMaxColumns = ListBoxModel::kMaxColumns;

  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;

  QStringList eventNames() const override;

  // Columns.
  int columnCount() const { return model_->shownColumns(); }
  void setColumnCount(int count); // 0 .. kMaxColumns
  bool hasHeading() const { return headingShown_; }
  void setHasHeading(bool shown);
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
  bool showGrid() const { return gridStyle() > 0; }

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
  // Starts editing an editable cell as a click on it does.
  void editCell(int row, int column);

  // Selection.
  int listIndex() const;
  void setListIndex(int row); // -1: none

  // Geometry, from the view (made if need be). The height of a row's cells:
  // one line of text in the list's font (and a check box, where a column has
  // them) with the style's item padding; a table's row adds its grid line.
  int rowHeight() const;
  int columnWidth(int column);
  // The cell's rectangle in the viewport, scrolled (a grid line excluded);
  // an empty rectangle for a column that is not shown.
  QRect cellRect(int row, int column);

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
  // The row height for a font; a subclass may want more room.
  virtual int rowHeightFor(const QFont& font) const;
  // Paints the shown cells again (after what cellTextPaint reads changed).
  void repaintCells();

  // Throw std::out_of_range for a row that does not exist or a column beyond
  // kMaxColumns.
  void checkRow(int row) const;
  void checkColumn(int column) const;

  QAbstractItemView* makeView() override;
  void changeEvent(QEvent* event) override;

private:
  template <class View> friend class ListBoxView;

  int gridStyle() const { return std::max(gridHorizontal_, gridVertical_); }
  void applyGridLines();
  void applyRowHeight();
  void applyColumnWidths();
  void checkSelection(); // raises Change when the selected row is another one
  void raiseCellAction(int row, int column);
  // Ends an open edit; kept, the cell takes its text and CellAction comes.
  void closeEdit(bool keep);

  // What the view hands on of its events.
  void viewPressed(QMouseEvent* event, const std::function<void()>& base);
  void viewEditorClosed(bool kept);

  ListBoxModel* model_;
  QItemSelectionModel* selection_;
  QPersistentModelIndex editing_; // the cell an edit runs in
  int lastIndex_ = -1;
  int reportedRow_ = -1; // the selection the owner last heard of
  bool headingShown_ = true;
  QString columnWidthsText_;
  QStringList columnWidthEntries_; // the text's entries, split once when it is set
  int gridHorizontal_ = 0;
  int gridVertical_ = 0;
  bool applyingWidths_ = false; // a scroll bar that comes or goes resizes the viewport
  bool swallowMouse_ = false;   // the press was handled by CellClick: its drag and release too
};

} // namespace kzm1
