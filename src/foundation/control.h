#pragma once
// What every control of a window carries besides its Qt object: its index in
// its control array (kNoIndex for a control in no array) and, for controls
// with an Open of their own, the hook that the form runs before the control's
// wired Open handler.

#include <QObject>
#include <cstdint>
#include <limits>

namespace kzm1 {

// A control in no array has this index; qzkey reads "cuelabel" followed by it.
inline constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

int32_t controlIndex(const QObject* control);
void setControlIndex(QObject* control, int32_t index);

// A control that does something of its own when its window opens.
class SelfOpening {
public:
  virtual ~SelfOpening() = default;
  virtual void ownOpen() = 0;
};

} // namespace kzm1
