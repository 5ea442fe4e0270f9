#pragma once
// The three-state key of the automatic-muting grid. The key of index 0 toggles
// on and off; a key of any other index steps off -> "Mute" -> "Enable" -> off
// on each press. Either reports the new state with `change` (the owner never
// receives `action` from it).

#include "foundation/qzkey.h"

namespace kzm1 {

class qzkey3 : public qzkey {
  Q_OBJECT
  Q_PROPERTY(int state3 MEMBER state3)

public:
  explicit qzkey3(QWidget* parent = nullptr);

  QStringList eventNames() const override;

  // Caption, colour and light for state3: 0 off, 1 "Mute", 2 "Enable".
  void updcaption();
  void setstate3(int32_t state); // nothing when unchanged

  int32_t state3 = 0;

protected:
  void Event_action() override;
};

} // namespace kzm1
