#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  static const QStringList names{
      // Connect.
      "BevelButton11_Action",
      // Preset.
      "gbpreset_Open",
      "kzm1pset_action",
      "kzm1pset_open1",
      "psetkzm1_open1",
      "psetkzm1_action",
      "kdelete_Action",
      "kloadfile_open1",
      "kloadfile_action",
      // User Keys.
      "kreadfile_Action",
      "PushButton2_Action",
      "BevelButton8_Action",
      "CheckBox1_Action",
      "kbank_Action",
      "BevelButton6_Open",
      "BevelButton7_Open",
      // Names.
      "lb_output_CellClick",
  };
  return names;
}

} // namespace kzm1test
