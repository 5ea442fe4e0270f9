#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  static const QStringList names{
      // Connect.
      "BevelButton11_Action",
      // User Keys.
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
