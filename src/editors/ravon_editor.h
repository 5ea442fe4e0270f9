#pragma once
// The Ravon page: the unit's four options (bit 0 cbnocenter, 1 cbNoLFE,
// 2 cbnorear, 3 cb2x71) taken from the answer 0x2C, and the hidden test
// option "testmode" mirrored by the Connect page's check box cbtest. Boxes
// the window does not have yet are skipped.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class RavonEditor final : public PageEditor {
public:
  using PageEditor::PageEditor;
  void install() override;

  // Sets the option boxes from byte 4 while lumexupdate mutes their sends.
  void Updravonsu(const SysexMessage& message);
  void cbtest_Open();
  void cbtest_Action();
};

} // namespace kzm1
