#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  static const QStringList names{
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
  };
  return names;
}

} // namespace kzm1test
