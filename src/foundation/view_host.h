#pragma once
// A widget that shows a Qt item view over a model it keeps, and makes the
// view only when it is first needed: when the widget is shown, or when code
// asks for the view (its geometry, its viewport). The data lives in the
// model from the start, so everything but the view works before it exists;
// pages that are never opened never pay for their lists' views.
//
// The view fills the widget. Until it exists the widget keeps the settings
// the form gives a list (scroll bar policies, frame) and hands them on. Once
// made, the view takes the keyboard focus for the widget (its focus proxy)
// and stands in the widget's place in the tab order.

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QHeaderView;
class QItemSelectionModel;
class QScrollBar;
class QTreeView;

namespace kzm1 {

class ViewHost : public QWidget {
  Q_OBJECT
public:
  // When a show makes the view: at once, or from the event loop if the
  // widget is still shown then (a window shown and hidden again at once,
  // such as the port window at start-up, makes none).
  enum class Making { OnShow, WhenStillShown };

  explicit ViewHost(Making making, QWidget* parent = nullptr);

  // The view, made now if there is none yet.
  QAbstractItemView& view();
  QAbstractItemView* madeView() const { return view_; }
  QWidget* viewport();
  QScrollBar* verticalScrollBar();
  QScrollBar* horizontalScrollBar();

  Qt::ScrollBarPolicy verticalScrollBarPolicy() const { return verticalPolicy_; }
  void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
  Qt::ScrollBarPolicy horizontalScrollBarPolicy() const { return horizontalPolicy_; }
  void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
  void setFrameShape(QFrame::Shape shape);

protected:
  // Makes the view as a child of this widget, over the subclass's model.
  virtual QAbstractItemView* makeView() = 0;
  // Deletes the view, and the views it replaced that are still waiting; a
  // subclass calls it first in its destructor, as the views call back into
  // it.
  void dropView();
  // Makes the view anew (where the subclass needs another kind of view) if
  // the widget is shown, else when it is next needed. The old view may still
  // be in one of its own events, so it is hidden and deleted only once
  // control is back in the event loop; until then it still calls back, and
  // the subclass drops what it hands on (madeView() is another view). The
  // keyboard focus in the old view goes to the new one before the old one
  // hides, so that it does not pass on to the next control.
  void replaceView();

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QAbstractItemView* view_ = nullptr;
  QList<QPointer<QAbstractItemView>> replaced_; // waiting for the event loop
  Making making_;
  bool pending_ = false; // a making from the event loop is on its way
  Qt::ScrollBarPolicy verticalPolicy_ = Qt::ScrollBarAsNeeded;
  Qt::ScrollBarPolicy horizontalPolicy_ = Qt::ScrollBarAsNeeded;
  QFrame::Shape frame_ = QFrame::StyledPanel;
};

// A tree view as a flat list: no root decoration or indentation, rows of one
// height, no wrapping; a heading that sorts and highlights nothing, left
// aligned.
void setUpFlatTree(QTreeView& tree);
void setUpHeading(QHeaderView& heading);

// Before rows first..last leave the model: a current or selected row among
// them is let go, where a view would move it, and the selection with it, to
// a neighbour.
void releaseRows(QItemSelectionModel& selection, int first, int last);

} // namespace kzm1
