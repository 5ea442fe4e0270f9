#include "editors/ravon_editor.h"

#include "editors/update_guard.h"
#include "form/check_box.h"
#include "foundation/config.h"

namespace kzm1 {

void RavonEditor::install() {
  onAnswer(0x2C, [this](const SysexMessage& m) { Updravonsu(m); });
  onEvent("cbtest_Open", [this] { cbtest_Open(); });
  onEvent("cbtest_Action", [this] { cbtest_Action(); });
}

void RavonEditor::Updravonsu(const SysexMessage& message) {
  const UpdateGuard filling(main_.lumexupdate);
  const std::optional<uint8_t> options = message.byte(4);
  if (!options) return;
  const char* boxes[4] = {"cbnocenter", "cbNoLFE", "cbnorear", "cb2x71"};
  for (int bit = 0; bit < 4; ++bit)
    if (CheckBox* box = find<CheckBox>(boxes[bit])) box->setValue((*options >> bit) & 1);
}

void RavonEditor::cbtest_Open() {
  if (CheckBox* box = find<CheckBox>("cbtest")) box->setValue(config::getbool("testmode"));
}

void RavonEditor::cbtest_Action() {
  if (const CheckBox* box = find<CheckBox>("cbtest")) config::putbool("testmode", box->value());
}

} // namespace kzm1
