#include "editors/ravon_editor.h"

#include "editors/update_guard.h"
#include "form/check_box.h"
#include "foundation/config.h"

namespace kzm1 {

namespace {
// The options: asked for with 0x2C, which the answer of the same number brings.
constexpr uint8_t kOptionsCommand = 0x2C;
} // namespace

void RavonEditor::install() {
  onAnswer(kOptionsCommand, [this](const SysexMessage& m) { Updravonsu(m); });
  onEvent("cbtest_Open", [this] { cbtest_Open(); });
  onEvent("cbtest_Action", [this] { cbtest_Action(); });
}

void RavonEditor::shown() {
  link_.midi7d.cmd7d(kOptionsCommand);
  // The test groups show while the test option is ticked.
  const auto* test = find<CheckBox>("cbtest");
  const bool testMode = test->value();
  for (const char* group : {"gblisten", "gbgptest"})
    if (auto* box = find<QWidget>(group)) box->setVisible(testMode);
}

void RavonEditor::Updravonsu(const SysexMessage& message) {
  const UpdateGuard filling(main_.lumexupdate);
  const std::optional<uint8_t> options = message.byte(4);
  if (!options) return;
  const char* boxes[4] = {"cbnocenter", "cbNoLFE", "cbnorear", "cb2x71"};
  for (int bit = 0; bit < 4; ++bit)
    if (CheckBox* box = find<CheckBox>(boxes[bit])) box->setValue((*options >> bit) & 1);
}

void RavonEditor::cbtest_Open() { find<CheckBox>("cbtest")->setValue(config::getbool("testmode")); }

void RavonEditor::cbtest_Action() {
  config::putbool("testmode", find<CheckBox>("cbtest")->value());
}

} // namespace kzm1
