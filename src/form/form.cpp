/*
 * Builds the window's controls from their designs and ties each one to a Record: its design, the
 * area it was placed in, its place there in area coordinates, and the area's size at that moment.
 * build sorts the designs and creates each one through the KindRegistry. It then places the
 * control, applies its design, registers any container pages and wires the control's events to the
 * MethodRegistry. Resize and show/hide events reach the form through its event filter; sync then
 * recomputes every child's place from its Record with anchoredRect, descending through containers
 * and boxes. The placing_ depth marks resizes the form causes itself, and a destroyed handler
 * drops a control from every table.
 */
#include "form/form.h"

#include "form/control_container.h"
#include "form/design_applier.h"
#include "form/kind_registry.h"
#include "form/pages.h"
#include "foundation/error_policy.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace kzm1 {

namespace {

QString label(const ControlDesign& d) {
  const QString name = QString::fromLatin1(d.name);
  // Names a control in errors: "ksize" with index 2 gives "ksize[2]", and a control with kNoIndex
  // gives just its name.
  return d.index == kNoIndex ? name : QStringLiteral("%1[%2]").arg(name).arg(d.index);
}

// Every build error goes through here as a std::logic_error, for example "ksize[2]: designed
// twice".
[[noreturn]] void fail(const ControlDesign& d, const QString& why) {
  throw std::logic_error((label(d) + QStringLiteral(": ") + why).toStdString());
}

// A negative focusOrder counts as unset, so the control takes its design order: focusOrder -1 with
// order 324 gives key 324.
int focusKey(const ControlDesign& d) { return d.focusOrder >= 0 ? d.focusOrder : d.order; }

// Marks the form as placing controls for as long as it lives.
class Placing {
public:
  // Counts rather than flags, so nested scopes clear placing only when the outermost one ends,
  // also when an exception unwinds it.
  explicit Placing(int& depth) : depth_(depth) { ++depth_; }
  ~Placing() { --depth_; }
  Placing(const Placing&) = delete;
  Placing& operator=(const Placing&) = delete;

private:
  int& depth_;
};

} // namespace

Form::Form(QWidget* window, MethodRegistry& methods, const KindRegistry& kinds, QObject* parent)
    : QObject(parent), window_(window), methods_(methods), kinds_(kinds) {
  // The window's own resizes reach eventFilter, which syncs every control placed in the window.
  watchArea(window_);
}

Form::~Form() {
  // Controls may outlive the form (they belong to the window): cut their
  // wiring so that no late event reaches a method through a dead form.
  for (QObject* o : controls_) {
    auto* source = dynamic_cast<EventSource*>(o);
    const auto it = records_.constFind(o);
    if (!source || it == records_.constEnd()) continue;
    // Each wired handler is replaced by an empty one; controls with no record, or that raise no
    // events, are left alone.
    for (const char* e : it->design->events) source->setEventHandler(QString::fromLatin1(e), {});
  }
}

void Form::build(std::vector<const ControlDesign*> designs) {
  // Stable, so when two designs share an order, the one later in the input is the one reported.
  std::stable_sort(
      designs.begin(), designs.end(),
      [](const ControlDesign* a, const ControlDesign* b) { return a->order < b->order; });
  // After sorting, equal orders lie side by side; the check runs before any control is created, so
  // a clash builds nothing.
  for (size_t i = 1; i < designs.size(); ++i)
    if (designs[i]->order == designs[i - 1]->order)
      fail(*designs[i], QStringLiteral("shares its place in the design order"));

  for (const ControlDesign* d : designs) {
    bool ownClass = false;
    QObject* o = create(*d, ownClass);
    // Names match in lower case and array members differ by index: KClose and kclose collide,
    // while ksize 0 and ksize 1 do not.
    const auto key = qMakePair(QString::fromLatin1(d->name).toLower(), d->index);
    if (byName_.contains(key)) {
      // The new control is not yet in any table or parent, so it is deleted here; controls built
      // before it stay.
      delete o;
      fail(*d, QStringLiteral("designed twice"));
    }
    byName_.insert(key, o);
    controls_.push_back(o);
    // Whoever destroys a control, every table drops it: its own entries, its place in rider and
    // child lists, and the pages of a destroyed container. Only the pointer is compared, since the
    // object is already being destroyed.
    connect(o, &QObject::destroyed, this, [this](QObject* gone) {
      controls_.erase(std::remove(controls_.begin(), controls_.end(), gone), controls_.end());
      records_.remove(gone);
      for (auto it = byName_.begin(); it != byName_.end();)
        it = it.value() == gone ? byName_.erase(it) : std::next(it);
      riders_.remove(gone);
      hiddenWithBox_.remove(gone);
      for (auto& riders : riders_) std::erase(riders, gone);
      children_.removeIf([gone](const auto& area) { return area.key() == gone; });
      for (auto& kids : children_) std::erase(kids, gone);
      containerOf_.removeIf([gone](const auto& page) { return page.value() == gone; });
    });

    if (auto* w = qobject_cast<QWidget*>(o)) {
      QWidget* box = parentArea(*d);
      // An anchorsToPage member is placed on the page or window its box stands on and becomes a
      // rider of the box; the box's filter then forwards hide and show to it.
      QWidget* area = d->anchorsToPage ? outerArea(box) : box;
      place(w, *d, area);
      if (area != box) {
        riders_[box].push_back(w);
        box->installEventFilter(this);
      }
    } else {
      // Non-widget controls are owned by the form; their record has no area, so placeOf returns
      // nullopt for them and sync never reaches them.
      o->setParent(this);
      records_.insert(o, Record{d, nullptr, {}, {}});
    }
    // Registered design defaults are handed over only when the design's own kind was created and
    // the design names a base; a base-kind fallback or a design without a base gets none.
    applyDesign(o, *d, ownClass ? &kinds_.designDefaults(QString::fromLatin1(d->kind)) : nullptr);
    if (auto* c = dynamic_cast<ControlContainer*>(o)) {
      auto* w = static_cast<QWidget*>(o);
      // Each page is mapped to its container, so areaSize can take a page's size from the
      // container's kept size.
      for (QWidget* a : c->contentAreas()) containerOf_.insert(a, w);
      c->layoutContent();
      w->installEventFilter(this);
    }
    wire(o, *d);
  }
  // Runs once every control exists, because the sequence walks the finished children tables.
  applyFocusOrder();
}

QObject* Form::create(const ControlDesign& d, bool& ownClass) {
  QObject* o = kinds_.create(QString::fromLatin1(d.kind));
  ownClass = o && *d.base;
  if (!o && *d.base) {
    o = kinds_.create(QString::fromLatin1(d.base));
    // The design's own kind is unregistered, so its base kind is created and the control is
    // recorded in fallbacks_ by its label.
    if (o) fallbacks_ << label(d);
  }
  if (!o) fail(d, QStringLiteral("unknown kind ") + QString::fromLatin1(d.kind));
  // An array member carries its index from its creation on.
  setControlIndex(o, d.index);
  o->setObjectName(QString::fromLatin1(d.name));
  return o;
}

QWidget* Form::parentArea(const ControlDesign& d) const {
  const QString parent = QString::fromLatin1(d.parent);
  if (parent.isEmpty()) return window_;
  // A parent written as "ksize$2" names member 2 of the ksize array; a parent with no $ is a plain
  // control.
  const qsizetype dollar = parent.indexOf(QLatin1Char('$'));
  QObject* p = dollar < 0 ? built(parent, kNoIndex)
                          : built(parent.left(dollar), parent.mid(dollar + 1).toInt());
  // The parent must already be built, which the sort by order gives only when the parent's order
  // is lower.
  if (!p) fail(d, QStringLiteral("parent %1 not created before it").arg(parent));
  if (auto* c = dynamic_cast<ControlContainer*>(p)) {
    // Inside a container, the control goes on the content area for the tab that tabOfDesignPage
    // gives its design page.
    QWidget* area = c->contentArea(tabOfDesignPage(d.page));
    if (!area) fail(d, QStringLiteral("no page %1 in %2").arg(d.page).arg(parent));
    return area;
  }
  auto* w = qobject_cast<QWidget*>(p);
  if (!w) fail(d, QStringLiteral("parent %1 holds no controls").arg(parent));
  return w;
}

QWidget* Form::outerArea(QWidget* box) const {
  QWidget* area = box;
  // Follows each record's area upward until it reaches a widget with no record, such as the
  // window: a box inside a box inside a page gives the page.
  for (auto it = records_.constFind(area); it != records_.constEnd() && it->area;
       it = records_.constFind(area))
    area = it->area;
  return area;
}

void Form::place(QWidget* w, const ControlDesign& d, QWidget* area) {
  // Designs give window coordinates, but the kept place is relative to the area: design (20,50) in
  // an area at window origin (8,30) keeps (12,20).
  const QRect kept = QRect(d.left, d.top, d.width, d.height).translated(-areaOrigin(area));
  // keptIn is the area's size at this moment, the reference from which the anchors later derive
  // the place.
  records_.insert(w, Record{&d, area, kept, areaSize(area)});
  w->setParent(area);
  w->setGeometry(shownRect(kept));
  // Each area is watched only once, when its first control is placed there.
  if (!children_.contains(area)) watchArea(area);
  children_[area].push_back(w);
}

void Form::wire(QObject* o, const ControlDesign& d) {
  if (d.events.empty()) return;
  auto* source = dynamic_cast<EventSource*>(o);
  if (!source) fail(d, QStringLiteral("raises no events"));
  for (const char* e : d.events) {
    const QString event = QString::fromLatin1(e);
    // The registry's key spelling, so that no call has to make it.
    source->setEventHandler(
        event, [this, o, method = methodName(d, event).toLower()](const QVariantList& args) {
          return methods_.call(method, o, args);
        });
  }
}

QString Form::methodName(const ControlDesign& d, const QString& event) {
  return QString::fromLatin1(d.name) + QLatin1Char('_') + event;
}

void Form::openControls() {
  // Iterates a copy, because controls_ may change while Open handlers run.
  const std::vector<QObject*> order = controls_;
  for (QObject* o : order) {
    // A control's own Open runs under guarded, before the Open wired to the window's methods.
    if (auto* s = dynamic_cast<SelfOpening*>(o)) guarded([s] { s->ownOpen(); });
    if (auto* e = dynamic_cast<EventSource*>(o)) e->raiseEvent(QStringLiteral("Open"));
  }
}

QObject* Form::built(const QString& name, int32_t index) const {
  return byName_.value(qMakePair(name.toLower(), index), nullptr);
}

QObject* Form::lookup(const QString& name, int32_t index) const {
  if (QObject* o = built(name, index)) return o;
  // Only errors from here on: what the name is, from the controls built.
  const QString key = name.toLower();
  bool known = false, array = false;
  for (auto it = byName_.keyBegin(); it != byName_.keyEnd(); ++it) {
    if (it->first != key) continue;
    known = true;
    array = array || it->second != kNoIndex;
  }
  if (!known) throw std::logic_error("no control named " + name.toStdString());
  const std::string which = index == kNoIndex ? std::string() : std::to_string(index);
  // With ksize members 0 to 3, ksize alone throws "is an array" and ksize with index 5 throws
  // out_of_range "no ksize(5)"; kclose with index 1 throws "is no array".
  if (array && index == kNoIndex)
    throw std::logic_error(name.toStdString() + " is an array: name a member");
  if (!array && index != kNoIndex)
    throw std::logic_error(name.toStdString() + " is no array: no member " + which);
  throw std::out_of_range("no " + name.toStdString() + "(" + which + ")");
}

void Form::wrongClass(const QString& name, int32_t index) {
  throw std::logic_error("control " + name.toStdString() +
                         (index == kNoIndex ? std::string() : "(" + std::to_string(index) + ")") +
                         " is of another class");
}

const ControlDesign* Form::design(const QObject* control) const {
  const auto it = records_.constFind(control);
  return it == records_.constEnd() ? nullptr : it->design;
}

QPoint Form::areaOrigin(const QWidget* area) const {
  // The window is the origin; any other area is mapped to it through its parents.
  return area == window_ ? QPoint() : area->mapTo(window_, QPoint());
}

QRect Form::windowGeometry(const QWidget* control) const {
  return QRect(areaOrigin(control), control->size());
}

QRect Form::windowPlace(const QWidget* control) const {
  const std::optional<QRect> place = placeOf(control);
  if (!place) return windowGeometry(control);
  // Returns the kept place, not the one on screen, so a control clamped by a small window still
  // reports its full size.
  return place->translated(areaOrigin(records_.value(control).area));
}

std::optional<QRect> Form::placeOf(const QWidget* control) const {
  const auto it = records_.constFind(control);
  if (it == records_.constEnd() || !it->area) return std::nullopt;
  // The kept place recomputed for the area's current size, from the size it was kept in and the
  // design's anchors.
  return anchoredRect(it->kept, it->keptIn, areaSize(it->area), it->design->anchors);
}

QSize Form::areaSize(const QWidget* area) const {
  // A container page takes its size through contentSize, from the container's kept place, or from
  // the container's current size if the form did not place it. A placed control takes its size
  // from its kept place; anything else uses its real size.
  if (const auto page = containerOf_.constFind(area); page != containerOf_.constEnd()) {
    const QWidget* container = *page;
    const QSize outer = placeOf(container).value_or(QRect(QPoint(), container->size())).size();
    return dynamic_cast<const ControlContainer*>(container)->contentSize(outer);
  }
  if (const std::optional<QRect> place = placeOf(area)) return place->size();
  return area->size();
}

void Form::setWindowGeometry(QWidget* control, const QRect& rect) {
  const auto it = records_.find(control);
  if (it == records_.end() || !it->area) {
    // Not one of the form's: placed as asked, its own controls follow.
    QWidget* parent = control->parentWidget();
    // A widget the form did not place is moved in its parent's coordinates, and then its own
    // placed controls are synced.
    control->setGeometry(rect.translated(-(parent ? areaOrigin(parent) : QPoint())));
    sync(control);
    return;
  }
  // The move is measured against the old kept place, before kept changes.
  const QPoint moved = rect.topLeft() - windowPlace(control).topLeft();
  it->kept = rect.translated(-areaOrigin(it->area));
  // The new place becomes the anchor reference for later syncs.
  it->keptIn = areaSize(it->area);
  // Resizes caused by the setGeometry calls below are the form's own, so eventFilter ignores them.
  const Placing placing(placing_);
  control->setGeometry(shownRect(it->kept));
  // Members standing beside the box move with it.
  if (const auto r = riders_.constFind(control); r != riders_.constEnd() && !moved.isNull())
    for (QWidget* rider : *r) {
      // For example, a box moved from (100,50) to (130,50) gives moved (30,0), so each rider's
      // kept place shifts 30 to the right.
      records_[rider].kept.translate(moved); // every rider is a placed control
      const QRect place = placeOf(rider).value();
      rider->setGeometry(shownRect(place));
      syncInside(rider, place.size());
    }
  // The box's children follow the requested size, not the clamped one on screen.
  syncInside(control, rect.size());
}

void Form::setLeft(QWidget* c, int left) {
  // Each single-field setter starts from the kept place, so changing only the left edge keeps an
  // unclamped width.
  QRect r = windowPlace(c);
  r.moveLeft(left);
  setWindowGeometry(c, r);
}

void Form::setTop(QWidget* c, int top) {
  QRect r = windowPlace(c);
  r.moveTop(top);
  setWindowGeometry(c, r);
}

void Form::setWidth(QWidget* c, int width) {
  QRect r = windowPlace(c);
  r.setWidth(width);
  setWindowGeometry(c, r);
}

void Form::setHeight(QWidget* c, int height) {
  QRect r = windowPlace(c);
  r.setHeight(height);
  setWindowGeometry(c, r);
}

bool Form::isShown(const QWidget* control) const { return control->isVisibleTo(window_); }

void Form::watchArea(QWidget* area) { area->installEventFilter(this); }

bool Form::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::Resize:
    // A resize the form makes itself is followed where it is made.
    if (!placing_) sync(static_cast<QWidget*>(watched));
    break;
  case QEvent::HideToParent:
  case QEvent::ShowToParent:
    // A hide or show of a box with riders is passed on to them; for any other widget, followBox
    // finds no riders and returns.
    followBox(static_cast<QWidget*>(watched), event->type() == QEvent::ShowToParent);
    break;
  default:
    break;
  }
  // Never consumes the event, so the watched widget still handles it as usual.
  return false;
}

void Form::followBox(QWidget* box, bool shown) {
  const auto it = riders_.constFind(box);
  if (it == riders_.constEnd()) return;
  for (QWidget* rider : *it) {
    // Hiding takes only the riders still visible and remembers them; showing brings back only
    // those, so a rider that code hid earlier stays hidden.
    if (!shown && !rider->isHidden()) {
      hiddenWithBox_.insert(rider);
      rider->hide();
    } else if (shown && hiddenWithBox_.remove(rider)) {
      rider->show();
    }
  }
}

void Form::sync(QWidget* container) {
  const Placing placing(placing_);
  syncInside(container, areaSize(container));
}

void Form::syncInside(QWidget* control, const QSize& size) {
  if (auto* c = dynamic_cast<ControlContainer*>(control)) {
    // A container lays out its pages first; then each page's controls follow the content size
    // derived from the container's size.
    c->layoutContent();
    for (QWidget* area : c->contentAreas()) syncArea(area, c->contentSize(size));
  } else {
    syncArea(control, size);
  }
}

void Form::syncArea(QWidget* area, const QSize& size) {
  const auto it = children_.constFind(area);
  if (it == children_.constEnd()) return;
  const std::vector<QWidget*> children = *it;
  for (QWidget* child : children) {
    const auto r = records_.constFind(child);
    if (r == records_.constEnd()) continue;
    const QRect place = anchoredRect(r->kept, r->keptIn, size, r->design->anchors);
    const QRect shown = shownRect(place);
    if (child->geometry() != shown) child->setGeometry(shown);
    // Always: a place clamped on screen may still have changed.
    syncInside(child, place.size());
  }
}

void Form::appendFocusSequence(QWidget* area, QList<QWidget*>& out) const {
  // Children are sorted by focus key, and each is followed at once by its own content (a
  // container's pages, or a box's children), depth first.
  std::vector<QWidget*> kids = children_.value(area);
  std::stable_sort(kids.begin(), kids.end(), [this](QWidget* a, QWidget* b) {
    return focusKey(*design(a)) < focusKey(*design(b));
  });
  for (QWidget* w : kids) {
    out << w;
    if (auto* c = dynamic_cast<ControlContainer*>(w))
      for (QWidget* a : c->contentAreas()) appendFocusSequence(a, out);
    else
      appendFocusSequence(w, out);
  }
}

void Form::applyFocusOrder() {
  QList<QWidget*> sequence;
  appendFocusSequence(window_, sequence);
  QWidget* previous = nullptr;
  for (QWidget* w : sequence) {
    // Controls that Tab does not reach are skipped, so the controls on either side of them are
    // linked to each other.
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

QList<QWidget*> Form::focusChain(const QWidget* area) const {
  QList<QWidget*> chain;
  QWidget* w = window_->nextInFocusChain();
  // Walks Qt's focus chain once round from the window, bounded at 100000 steps, and keeps each
  // form-placed descendant of the area that Tab reaches, once.
  for (int guard = 0; w && w != window_ && guard < 100000; ++guard, w = w->nextInFocusChain())
    if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && records_.contains(w) &&
        !chain.contains(w))
      chain << w;
  return chain;
}

} // namespace kzm1
