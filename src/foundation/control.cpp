/*
 * Stores a control's array index as a dynamic Qt property on the object, and keeps each control's
 * event handlers as a list of name and shared-pointer pairs in the order they were first wired.
 * setEventHandler, hasEventHandler and raiseEvent all find their entry through indexOf, which
 * tries the exact spelling before a case-blind match.
 */
#include "foundation/control.h"

#include "foundation/error_policy.h"

namespace kzm1 {

namespace {
constexpr const char* kIndexProperty = "kzm1Index";
}

int32_t controlIndex(const QObject* control) {
  if (!control) return kNoIndex;
  const QVariant v = control->property(kIndexProperty);
  // A control never given an index, or a null control, reads as kNoIndex.
  return v.isValid() ? v.toInt() : kNoIndex;
}

void setControlIndex(QObject* control, int32_t index) {
  if (control) control->setProperty(kIndexProperty, index);
}

qsizetype EventSource::indexOf(const QString& event) const {
  // One entry per name whatever its case (setEventHandler replaces), so the
  // exact pass finds what the case-blind one would.
  const qsizetype n = qsizetype(handlers_.size());
  for (qsizetype i = 0; i < n; ++i)
    if (handlers_[size_t(i)].first == event) return i;
  for (qsizetype i = 0; i < n; ++i)
    if (handlers_[size_t(i)].first.compare(event, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void EventSource::setEventHandler(const QString& event, Handler handler) {
  // An empty std::function is stored as a null pointer, so the name stays listed but
  // hasEventHandler reports false and raiseEvent returns an invalid QVariant.
  auto h = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
  if (const qsizetype i = indexOf(event); i >= 0)
    handlers_[size_t(i)].second = std::move(h);
  else
    handlers_.emplace_back(event, std::move(h));
}

bool EventSource::hasEventHandler(const QString& event) const {
  const qsizetype i = indexOf(event);
  return i >= 0 && handlers_[size_t(i)].second;
}

QVariant EventSource::raiseEvent(const QString& event, const QVariantList& args) {
  const qsizetype i = indexOf(event);
  if (i < 0 || !handlers_[size_t(i)].second) return {};
  // Held while it runs: the handler may rewire this control.
  const std::shared_ptr<const Handler> handler = handlers_[size_t(i)].second;
  QVariant answer;
  guarded([&] { answer = (*handler)(args); });
  return answer;
}

} // namespace kzm1
