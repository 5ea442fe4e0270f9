#pragma once
// A control whose areas hold other controls and are laid out by the control
// itself (the tab panel and its pages). The form places controls into an area
// and keeps their anchors when an area changes size.

#include <QList>
#include <QSize>

class QWidget;

namespace kzm1 {

class ControlContainer {
public:
  virtual ~ControlContainer() = default;
  // The area of page i (from 0).
  virtual QWidget* contentArea(int i) const = 0;
  virtual QList<QWidget*> contentAreas() const = 0;
  // Places the areas for the container's current size.
  virtual void layoutContent() = 0;
  // The size of its areas when the container has the size `outer`; negative
  // where the container is smaller than its frame.
  virtual QSize contentSize(const QSize& outer) const = 0;
};

} // namespace kzm1
