#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  static const QStringList names{
      // Cues.
      "sls_action",
      "slsin_action",
      "hp_action",
      "q1_action",
      "q2_action",
      "q3_action",
      "kcues_action",
      "kcues_rightclick",
      // Auto.
      "kauto_action",
      "kauto_rightclick",
      "kname_open1",
      "kname_action",
      "klb1_open1",
      "klb1_change",
      "klb2_open1",
      "klb2_change",
      "ksls_open1",
      "ksls_change",
      "kmain_open1",
      "kmain_change",
      "kinttb_open1",
      "kinttb_change",
      "kexttb_open1",
      "kexttb_change",
  };
  return names;
}

} // namespace kzm1test
