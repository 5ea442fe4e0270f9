#pragma once
// The framework tab panel: a row of tabs over pages that hold controls. The
// pages start at a fixed place below the tabs, whatever the style, so the
// controls' window coordinates put them where the design says; every page,
// shown or not, takes the panel's size. Change fires on every change of the
// current page, by the user or by the program.

#include "form/control_container.h"
#include "foundation/control.h"

#include <QWidget>

class QFrame;
class QTabBar;

namespace kzm1 {

class TabPanel : public QWidget, public EventSource, public ControlContainer {
  Q_OBJECT
public:
  // The pages' top-left corner inside the panel.
  static constexpr int kPageLeft = 1;
  static constexpr int kPageTop = 28;

  explicit TabPanel(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Change"), QStringLiteral("Open")};
  }

  // Replaces the pages: one per caption, page 0 current. Raises nothing.
  void setCaptions(const QStringList& captions);
  int pageCount() const;
  QWidget* page(int i) const; // nullptr outside the pages

  // The current page, from 0. Setting a page that does not exist throws
  // std::out_of_range.
  int value() const;
  void setValue(int page);

  QTabBar* tabBar() const { return bar_; }

  QWidget* contentArea(int i) const override { return page(i); }
  QList<QWidget*> contentAreas() const override { return pages_; }
  void layoutContent() override;
  QSize contentSize(const QSize& outer) const override;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void showPage(int page);

  QTabBar* bar_;
  QFrame* pane_;
  QList<QWidget*> pages_;
};

} // namespace kzm1
