#pragma once
// The Ravon page: the unit's four options (bit 0 cbnocenter, 1 cbNoLFE,
// 2 cbnorear, 3 cb2x71) taken from the answer 0x2C, and the hidden test
// option "testmode" mirrored by the Connect page's check box cbtest. Boxes
// the window does not have yet are skipped.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class RavonEditor final : public PageEditor, public PageContract {
public:
  using PageEditor::PageEditor;
  void install() override;

  // Sets the option boxes from byte 4 while lumexupdate mutes their sends.
  void Updravonsu(const SysexMessage& message);
  void cbtest_Open();
  void cbtest_Action();

  // The page.
  int32_t page() const override { return Main::kRavon; }
  bool armsLoadSequence() const override { return true; }
  void shown() override;
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  // The turn is the GPIO test's: the upload waits.
  void pollTurn() override {}
};

} // namespace kzm1
