/*
 * Makes the item view lazily and keeps the widget's own settings in step with it. view() is the
 * one place a view is made. The setters store their value and pass it on only when a view exists,
 * so a view made later starts with it. replaceView parks the old view in replaced_ until the event
 * loop deletes it, and dropView clears both.
 */
#include "foundation/view_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <utility>

namespace kzm1 {

ViewHost::ViewHost(Making making, QWidget* parent) : QWidget(parent), making_(making) {
  setFocusPolicy(Qt::StrongFocus);
}

QAbstractItemView& ViewHost::view() {
  if (view_) return *view_;
  // Known before it is placed and shown, so the subclass hears of its size.
  view_ = makeView();
  QAbstractItemView& v = *view_;
  v.setVerticalScrollBarPolicy(verticalPolicy_);
  v.setHorizontalScrollBarPolicy(horizontalPolicy_);
  v.setFrameShape(frame_);
  v.setFocusPolicy(focusPolicy());
  // The geometry is set here and again on every resize, so the view always covers the whole
  // widget.
  v.setGeometry(rect());
  // The view comes last in the window's tab order; it belongs where this
  // widget stands. The order is set before the proxy, which Qt would put in
  // this widget's place.
  if (focusPolicy() != Qt::NoFocus) QWidget::setTabOrder(this, &v);
  setFocusProxy(&v);
  v.show();
  return v;
}

QWidget* ViewHost::viewport() { return view().viewport(); }
QScrollBar* ViewHost::verticalScrollBar() { return view().verticalScrollBar(); }
QScrollBar* ViewHost::horizontalScrollBar() { return view().horizontalScrollBar(); }

void ViewHost::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
  verticalPolicy_ = policy;
  if (view_) view_->setVerticalScrollBarPolicy(policy);
}

void ViewHost::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
  horizontalPolicy_ = policy;
  if (view_) view_->setHorizontalScrollBarPolicy(policy);
}

void ViewHost::setFrameShape(QFrame::Shape shape) {
  frame_ = shape;
  if (view_) view_->setFrameShape(shape);
}

void ViewHost::dropView() {
  // A QPointer turns null once deleteLater has run, so deleting it then does nothing; a view still
  // waiting is deleted now.
  for (const QPointer<QAbstractItemView>& old : std::exchange(replaced_, {})) delete old.data();
  if (!view_) return;
  setFocusProxy(nullptr);
  QAbstractItemView* v = view_;
  view_ = nullptr;
  delete v;
}

void ViewHost::replaceView() {
  QAbstractItemView* old = view_;
  if (!old) return;
  const QWidget* focus = QApplication::focusWidget();
  // This is checked before the proxy is reset, while the focus still lies in the old view.
  const bool focused = focus && (focus == old || old->isAncestorOf(focus)); // its editor too
  setFocusProxy(nullptr);
  view_ = nullptr;
  // Drops the entries of old views that the event loop has already deleted, so the list does not
  // grow.
  replaced_.removeAll(nullptr);
  replaced_.append(old);
  // A hidden widget gets no view now; the next view() call or the next show makes it.
  if (isVisible()) {
    QAbstractItemView& now = view();
    if (focused) now.setFocus(Qt::OtherFocusReason);
  }
  old->hide();
  old->deleteLater();
}

void ViewHost::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (view_) return;
  if (making_ == Making::OnShow) {
    view();
  } else if (!pending_) {
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          pending_ = false;
          if (isVisible()) view();
        },
        Qt::QueuedConnection);
  }
}

void ViewHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_) view_->setGeometry(rect());
}

void setUpFlatTree(QTreeView& tree) {
  tree.setRootIsDecorated(false);
  tree.setItemsExpandable(false);
  tree.setExpandsOnDoubleClick(false);
  tree.setIndentation(0);
  tree.setUniformRowHeights(true);
  tree.setWordWrap(false);
  setUpHeading(*tree.header());
}

void setUpHeading(QHeaderView& heading) {
  heading.setSectionsClickable(false);
  heading.setHighlightSections(false);
  heading.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void releaseRows(QItemSelectionModel& selection, int first, int last) {
  const int current = selection.currentIndex().row();
  if (current >= first && current <= last) selection.clearCurrentIndex();
  for (const QItemSelectionRange& range : selection.selection())
    if (range.top() <= last && range.bottom() >= first) {
      selection.clearSelection();
      return;
    }
}

} // namespace kzm1
