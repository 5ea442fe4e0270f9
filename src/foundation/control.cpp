#include "foundation/control.h"

#include <QVariant>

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

} // namespace kzm1
