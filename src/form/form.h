#pragma once
// The window's form: builds the window's controls from their designs and
// keeps them.
//
// - build() creates the controls in the one design order (a parent always
//   before the controls inside it, a later control above an earlier one),
//   places each in window coordinates inside its parent, applies its design
//   and only then wires its events to the window's methods by the rule
//   control_event, so applying a design runs no method.
// - openControls() runs, in creation order, each control's own Open and then
//   its wired Open, for hidden controls and pages not in view too.
// - Lookup by name, and by name and index for array members, without regard
//   to letter case, checked: a name no design has is a programming error
//   (std::logic_error); an index the array does not have is
//   std::out_of_range; a control of another class than asked is
//   std::logic_error. A lookup never answers nullptr.
// - Anchors: each control keeps its place as last set (by its design or by
//   the geometry setters below) with the size its area had then; whenever an
//   area changes size its controls are placed again from that alone, so no
//   sequence of window sizes leaves a control elsewhere than the final size
//   puts it. A place that its area is too small for is kept unclamped and
//   shown at zero size, and the controls inside a box follow the box's kept
//   size, not the clamped one on screen. Containers are followed by their
//   sizes, not by Qt's resize events, which hidden pages and group boxes and
//   windows never shown do not get.
// - A group-box member whose anchors hold to the page (anchorsToPage) stands
//   on the page beside its box, so the box does not clip it once the window
//   has grown; it hides and shows with the box, and moves with it when the
//   box is moved through the geometry setters below.

#include "form/control_design.h"
#include "form/kind_registry.h"
#include "form/method_registry.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace kzm1 {

class Form : public QObject {
  Q_OBJECT
public:
  // `window` is the content area whose top-left is the origin of the window
  // coordinates; `methods` the window's methods that events reach; `kinds`
  // the control kinds it may create (kept by the caller for the form's life).
  Form(QWidget* window, MethodRegistry& methods, const KindRegistry& kinds,
       QObject* parent = nullptr);
  ~Form() override;

  // Creates the controls of the designs (in any order: they are sorted by
  // their place in the design order). Throws std::logic_error on a design
  // that cannot be built: a kind unknown with no base, a parent not yet
  // created, a name and index given twice.
  void build(std::vector<const ControlDesign*> designs);
  void openControls();

  // The checked lookup (see above).
  template <class T = QObject> T* find(const QString& name, int32_t index = kNoIndex) const {
    QObject* o = lookup(name, index);
    T* t = dynamic_cast<T*>(o);
    if (!t) wrongClass(name, index);
    return t;
  }
  QWidget* widget(const QString& name, int32_t index = kNoIndex) const {
    return find<QWidget>(name, index);
  }

  // Every control in creation order.
  const std::vector<QObject*>& controls() const { return controls_; }
  const ControlDesign* design(const QObject* control) const;
  // The method an event of the control reaches: control_event, with the
  // array's name for a member.
  static QString methodName(const ControlDesign& design, const QString& event);
  // Controls created as their base kind because their own class is not
  // registered, as "name" or "name[index]".
  const QStringList& fallbacks() const { return fallbacks_; }

  // Window coordinates. windowGeometry is where the control stands on
  // screen; windowPlace the place it keeps, which differs only while the
  // window is too small for it (a negative width or height). The setters
  // start from the kept place and make the new place the kept one.
  QWidget* window() const { return window_; }
  QRect windowGeometry(const QWidget* control) const;
  QRect windowPlace(const QWidget* control) const;
  void setWindowGeometry(QWidget* control, const QRect& rect);
  void setLeft(QWidget* control, int left);
  void setTop(QWidget* control, int top);
  void setWidth(QWidget* control, int width);
  void setHeight(QWidget* control, int height);

  // Whether the control shows: its page is current (or it lies outside the
  // pages), its visible field is on and its parent shows. Unlike Qt's
  // isVisible() this does not depend on the window being on screen.
  bool isShown(const QWidget* control) const;

  // The focus chain of an area (a page, a group box): the controls below it
  // that the Tab key visits, in order.
  QList<QWidget*> focusChain(const QWidget* area) const;

  // A container or the window changed size: places every control below it
  // again from its kept place. Called from resize events and by code that
  // resized the window's content itself; safe to call at any time.
  void sync(QWidget* container);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Record {
    const ControlDesign* design;
    QWidget* area; // the widget the control was placed in (nullptr for non-widgets)
    QRect kept;    // its place in the area as last set, unclamped
    QSize keptIn;  // the area's size (areaSize) when it was set
  };

  QObject* lookup(const QString& name, int32_t index) const;
  [[noreturn]] static void wrongClass(const QString& name, int32_t index);
  // The control built for a name and index, or nullptr.
  QObject* built(const QString& name, int32_t index) const;
  QObject* create(const ControlDesign& d, bool& ownClass);
  QWidget* parentArea(const ControlDesign& d) const;
  QWidget* outerArea(QWidget* box) const; // the page (or window) a box stands on
  void followBox(QWidget* box, bool shown);
  void place(QWidget* w, const ControlDesign& d, QWidget* area);
  void wire(QObject* control, const ControlDesign& d);
  void watchArea(QWidget* area);
  // The size an area has for its controls' anchors: a control's kept size,
  // a container page's from its container's kept size, else its own.
  QSize areaSize(const QWidget* area) const;
  // A placed control's place in its area, unclamped, or nullopt for a
  // widget the form did not place.
  std::optional<QRect> placeOf(const QWidget* control) const;
  QPoint areaOrigin(const QWidget* area) const; // in window coordinates
  void syncArea(QWidget* area, const QSize& size);
  void syncInside(QWidget* control, const QSize& size);
  void applyFocusOrder();
  void appendFocusSequence(QWidget* area, QList<QWidget*>& out) const;

  QWidget* window_;
  MethodRegistry& methods_;
  const KindRegistry& kinds_;
  std::vector<QObject*> controls_;
  QHash<const QObject*, Record> records_;
  QHash<QPair<QString, int32_t>, QObject*> byName_;     // lower-case name and index
  QHash<const QWidget*, QWidget*> containerOf_;         // a container's page -> the container
  QHash<QWidget*, std::vector<QWidget*>> children_;     // design controls placed in each area
  QHash<const QObject*, std::vector<QWidget*>> riders_; // box -> its members placed beside it
  QSet<const QObject*> hiddenWithBox_;                  // riders the form hid with their box
  int placing_ = 0; // the form is placing controls: their resizes are its own
  QStringList fallbacks_;
};

} // namespace kzm1
