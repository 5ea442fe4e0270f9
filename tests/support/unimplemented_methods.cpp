#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  static const QStringList names{
      // Ravon.
      "cbNoLFE_Action",
      "cbnocenter_Action",
      "cbnorear_Action",
      "cb2x71_Action",
      "kreadravon_Action",
      "led_action",
      "led_open1",
      "led2_open1",
      // Lumex.
      "lb_lumex_Open",
      "lb_lumex_CellClick",
      "klumexfmt_open1",
      "klumexfmt_action",
      "klumexsw_open1",
      "klumexsw_action",
      "pulumex_Change",
      "krearsw_action",
      "BevelButton10_Action",
  };
  return names;
}

} // namespace kzm1test
