/*
 * Builds a panel from a QTabBar over a framed pane, with one plain QWidget page per caption. The
 * bar's currentChanged shows the matching page and raises Change. layoutContent, run on
 * construction, on new captions and on each resize, puts the bar bottom-aligned at kPageTop and
 * gives every page the same area.
 */
#include "form/tab_panel.h"

#include "foundation/anchors.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>
#include <stdexcept>
#include <string>

namespace kzm1 {

TabPanel::TabPanel(QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), pane_(new QFrame(this)) {
  bar_->setExpanding(false);
  // Where the tabs do not fit, the bar scrolls, so every page stays in reach.
  bar_->setUsesScrollButtons(true);
  bar_->setElideMode(Qt::ElideNone);
  bar_->setDrawBase(false);
  bar_->setFocusPolicy(Qt::NoFocus);
  pane_->setFrameShape(QFrame::StyledPanel);
  // The pane goes below and the bar above, so the tabs draw over the pane's top edge.
  pane_->lower();
  bar_->raise();
  connect(bar_, &QTabBar::currentChanged, this, [this](int page) {
    showPage(page);
    raiseEvent(QStringLiteral("Change"));
  });
  layoutContent();
}

void TabPanel::setCaptions(const QStringList& captions) {
  // Blocking the bar's signals keeps the rebuild from raising Change.
  const QSignalBlocker block(bar_);
  while (bar_->count() > 0) bar_->removeTab(0);
  // Deleting a page also deletes the controls it holds.
  qDeleteAll(pages_);
  pages_.clear();
  for (const QString& caption : captions) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setObjectName(caption);
    pages_.append(page);
  }
  // An empty caption list leaves no current tab (-1).
  bar_->setCurrentIndex(pages_.isEmpty() ? -1 : 0);
  // The new pages were created after the bar, so the bar is raised again to stay on top.
  bar_->raise();
  layoutContent();
  // The signal is blocked, so the first page has to be shown here.
  showPage(bar_->currentIndex());
}

int TabPanel::pageCount() const { return int(pages_.size()); }

QWidget* TabPanel::page(int i) const { return i >= 0 && i < pages_.size() ? pages_[i] : nullptr; }

int TabPanel::value() const { return bar_->currentIndex(); }

void TabPanel::setValue(int page) {
  if (page < 0 || page >= pages_.size())
    throw std::out_of_range("tab panel page " + std::to_string(page) + " out of range");
  // QTabBar emits currentChanged only when the index really changes, so setting the current page
  // again raises nothing.
  bar_->setCurrentIndex(page); // raises Change when the page changes
}

void TabPanel::layoutContent() {
  // The bar's height is capped at kPageTop and its bottom sits on kPageTop: a hint of 24 puts it
  // at y 4, and a hint of 32 gives 28 at y 0.
  const int barHeight = qMin(bar_->sizeHint().height(), kPageTop);
  bar_->setGeometry(0, kPageTop - barHeight, width(), barHeight);
  // The pane starts one pixel above the pages so its frame line sits under the tabs; its height
  // never goes below zero.
  pane_->setGeometry(0, kPageTop - 1, width(), qMax(0, height() - kPageTop + 1));
  // A 300x200 panel gives the pages 298x171 at (1, 28).
  const QRect area = shownRect(QRect(QPoint(kPageLeft, kPageTop), contentSize(size())));
  for (QWidget* page : pages_) page->setGeometry(area);
}

QSize TabPanel::contentSize(const QSize& outer) const {
  // Can be negative for a small panel; layoutContent passes it through shownRect.
  return {outer.width() - 2 * kPageLeft, outer.height() - kPageTop - 1};
}

void TabPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutContent();
}

void TabPanel::showPage(int page) {
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == page);
}

} // namespace kzm1
