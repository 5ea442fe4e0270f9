/*
 * Keeps a fixed list of window method names, grouped by page, in one function-local static list
 * that is built on the first call and returned by reference.
 */
#include "form/unimplemented_methods.h"

namespace kzm1 {

const QStringList& unimplementedMethods() {
  // C++ builds a function-local static once, even when the first calls come from several threads.
  static const QStringList names{
      // Connect.
      "BevelButton1_Action",
      "BevelButton11_Action",
      "cbtest_Action",
      "cbtest_Open",
      // Preset.
      "gbpreset_Open",
      "kzm1pset_action",
      "kzm1pset_open1",
      "psetkzm1_open1",
      "psetkzm1_action",
      "kdelete_Action",
      "cbsendtrims_Action",
      "kloadfile_open1",
      "kloadfile_action",
      // User Keys.
      "kvorta_open1",
      "kvorta_action",
      "PushButton1_Action",
      "kreadfile_Action",
      "kreadfile1_Action",
      "PushButton2_Action",
      "BevelButton8_Action",
      "lumex_Action",
      "CheckBox1_Action",
      "kbank_Action",
      "BevelButton6_Open",
      "BevelButton7_Open",
      "puser_change1",
      "puser_getknob",
      "puser_getuser8",
      "puser_getuser12",
      // Names.
      "lb_names_Open",
      "lb_input_Open",
      "lb_output_Open",
      "lb_output_CellClick",
      "lb_cues_Open",
      "lb_qin_Open",
      "BevelButton12_Action",
  };
  // The reference stays valid for the rest of the run. The names are kept as spelled, some in
  // lower case, and the list does no case folding, so any lookup must choose its own case rule.
  return names;
}

} // namespace kzm1
