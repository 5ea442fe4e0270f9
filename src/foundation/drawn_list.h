#pragma once
// A list of text rows in columns that draws itself: an optional heading row,
// rows of one height, one selected row at most, grid lines, and scrolling by
// whole rows downwards and by pixels sideways. It is a scroll area with a
// heading strip and no item model or item views, which keeps a list a handful
// of widgets: the program opens with a dozen lists and logs, and an item view
// apiece cost more at start-up than the rest of those pages together.
//
// A subclass says how many rows there are and what their cells hold; this
// class lays them out, draws them in the style's item look, and moves the
// selection for the mouse and the keys. Cell rectangles are in the viewport's
// coordinates.

#include <QAbstractScrollArea>
#include <QStyleOptionViewItem>
#include <vector>

namespace kzm1 {

class DrawnList : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit DrawnList(QWidget* parent = nullptr);
  ~DrawnList() override;

  bool hasHeading() const { return headingShown_; }
  void setHasHeading(bool shown);
  int headingHeight() const { return headingHeight_; }

  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height);

  // The widths of the shown columns in pixels.
  int shownColumns() const { return int(widths_.size()); }
  int columnWidth(int column) const;

  bool showGrid() const { return gridStyle_ != Qt::NoPen; }
  // Qt::NoPen for none, else the pen style of the lines between cells.
  void setGridPen(Qt::PenStyle style);

  // The cell's rectangle in the viewport, scrolled (a grid line excluded);
  // an empty rectangle for a column that is not shown.
  QRect cellRect(int row, int column) const;
  // The row or column at a point of the viewport, or -1.
  int rowAt(int y) const;
  int columnAt(int x) const;

  int selectedRow() const { return selected_; }
  // The column of the selected row that has the keyboard focus: the one
  // clicked last, else the first.
  int currentColumn() const { return currentColumn_; }

  // Scrolls the least that shows the whole row.
  void scrollToRow(int row);

protected:
  virtual int rowCount() const = 0;
  virtual QString headingText(int column) const = 0;
  virtual QString cellText(int row, int column) const = 0;
  // Draws one cell; `o` is the style's item option for it with its text,
  // rectangle and state filled in. The default draws the row highlight, then
  // the text.
  virtual void paintCell(QPainter& p, QStyleOptionViewItem& o, int row, int column);
  // The user moved the selection with the mouse or the keys.
  virtual void selectionMovedByUser() {}
  virtual Qt::Alignment cellAlignment(int) const { return Qt::AlignLeft; }

  // Sets the selected row (-1 none) and repaints; raises nothing.
  void setSelectedRow(int row);
  void setCurrentColumn(int column);
  // After rows came or went: a new vertical range and a repaint.
  void rowsChanged();
  // After what the column widths derive from changed: viewportResized()
  // works them out again.
  void columnsChanged();
  // For viewportResized(): the shown columns' widths in pixels.
  void setColumnPixelWidths(std::vector<int> widths);

  // Selects the row under a press or drag with the left button, or takes a
  // control-click on the selected row back; called by mousePressEvent.
  void selectAt(const QPoint& at, Qt::KeyboardModifiers modifiers);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Called when the viewport has a new size and on columnsChanged(), before
  // the scroll ranges are set; a subclass sets its column widths here.
  virtual void viewportResized() {}

private:
  class Heading;
  friend class Heading;

  void measureHeading(); // the strip's height for the font and style
  void placeHeading();
  // Sets the scroll ranges; the columns and the heading strip are laid out
  // again when asked or when the viewport has changed its size.
  void updateScrollRanges(bool columns);
  void placeScrollBars();
  int visibleRows() const; // rows wholly inside the viewport, at least 1
  int columnLeft(int column) const;
  int totalWidth() const;
  void paintHeading(QPainter& p, const QRect& strip);

  Heading* heading_;
  bool headingShown_ = true;
  int headingHeight_ = 0;
  QSize laidOutFor_; // the viewport size the columns were laid out for
  int rowHeight_;
  std::vector<int> widths_;
  Qt::PenStyle gridStyle_ = Qt::NoPen;
  int selected_ = -1;
  int currentColumn_ = 0;
  bool laying_ = false; // a scroll bar that comes or goes resizes the viewport again
};

} // namespace kzm1
