#pragma once
// What every control of a window carries besides its Qt object:
// - its index in its control array (kNoIndex for a control in no array);
// - its events: a control raises an event by name; the form wires each event
//   of a design to a window method (named control_event). An event nobody
//   handles does nothing, and a query nobody answers yields an invalid
//   QVariant, which the caller reads as the empty text, 0 or false;
// - for controls with an Open of their own, the hook the form runs before the
//   control's wired Open handler.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace kzm1 {

// A control in no array has this index; qzkey reads "cuelabel" followed by it.
inline constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

int32_t controlIndex(const QObject* control);
void setControlIndex(QObject* control, int32_t index);

// Events of a control. Event names compare without letter case.
class EventSource {
public:
  using Handler = std::function<QVariant(const QVariantList& args)>;

  virtual ~EventSource() = default;

  // The events this kind declares, in declaration order.
  virtual QStringList eventNames() const { return {}; }

  void setEventHandler(const QString& event, Handler handler);
  bool hasEventHandler(const QString& event) const;

  // Raises an event: runs its handler under the error policy (an error ends
  // the outermost guarded handler, see guarded()). Returns the handler's
  // answer, or an invalid QVariant when the event is not wired.
  QVariant raiseEvent(const QString& event, const QVariantList& args = {});

private:
  // The place of `event` in handlers_, or -1. An exact spelling is looked
  // for first: events are raised by the names they were wired with.
  qsizetype indexOf(const QString& event) const;

  // Few per control: a list beats a map. A raised handler is held by a
  // shared pointer while it runs, as it may rewire this control.
  std::vector<std::pair<QString, std::shared_ptr<const Handler>>> handlers_;
};

// A control that does something of its own when its window opens.
class SelfOpening {
public:
  virtual ~SelfOpening() = default;
  virtual void ownOpen() = 0;
};

} // namespace kzm1
