#include "foundation/control.h"

#include "foundation/error_policy.h"

namespace kzm1 {

namespace {
constexpr const char* kIndexProperty = "kzm1Index";
}

int32_t controlIndex(const QObject* control) {
  if (!control) return kNoIndex;
  const QVariant v = control->property(kIndexProperty);
  return v.isValid() ? v.toInt() : kNoIndex;
}

void setControlIndex(QObject* control, int32_t index) {
  if (control) control->setProperty(kIndexProperty, index);
}

void EventSource::setEventHandler(const QString& event, Handler handler) {
  for (auto& [name, h] : handlers_)
    if (name.compare(event, Qt::CaseInsensitive) == 0) {
      h = std::move(handler);
      return;
    }
  handlers_.emplace_back(event, std::move(handler));
}

bool EventSource::hasEventHandler(const QString& event) const {
  for (const auto& [name, h] : handlers_)
    if (name.compare(event, Qt::CaseInsensitive) == 0) return bool(h);
  return false;
}

QVariant EventSource::raiseEvent(const QString& event, const QVariantList& args) {
  for (const auto& [name, h] : handlers_) {
    if (name.compare(event, Qt::CaseInsensitive) != 0 || !h) continue;
    const Handler handler = h; // the handler may rewire this control
    QVariant answer;
    guarded([&] { answer = handler(args); });
    return answer;
  }
  return {};
}

} // namespace kzm1
