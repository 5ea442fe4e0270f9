#pragma once
// The Ravon page: the unit's four options, sent whole as one byte (0x2E) at
// every change of a box and taken from the answer 0x2C; the GPIO test's
// output keys led(0..6), whose lit states go out as one mask (0x7E 0x0A),
// and input lamps led2(0..7); and the hidden test option "testmode",
// mirrored by the Connect page's check box cbtest, which shows the test
// groups and has the page's poll turn ask for the GPIO states (0x7E 0x14).
//
// The options byte: bit 0 cbnocenter, 1 cbNoLFE, 2 cbnorear, 3 cb2x71 (not
// their order on screen); bits 4-7 are 0 when sent and ignored when read.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class qzkey;

class RavonEditor final : public PageEditor, public PageContract {
public:
  using PageEditor::PageEditor;
  void install() override;

  // The options byte of the four boxes as they stand.
  uint8_t options() const;
  // Sends the options (0x2E, no send label) unless lumexupdate holds.
  void Cmd2ravon();
  // Sets the option boxes from byte 4 while lumexupdate mutes their sends.
  void Updravonsu(const SysexMessage& message);
  void kreadravon_Action();
  void cbtest_Open();
  void cbtest_Action();
  // An output key: toggles it and sends the mask of all seven keys' lights.
  void led_action(qzkey& key);
  // The mask of the output keys' lights: bit i for led(i), bit 7 clear.
  uint8_t outputMask() const;

  // The page.
  int32_t page() const override { return Main::kRavon; }
  bool armsLoadSequence() const override { return true; }
  void shown() override;
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  // The turn is the GPIO test's (the upload waits): with the test option
  // ticked it asks for the GPIO states, otherwise it sends nothing.
  void pollTurn() override;

private:
  bool testMode() const;
};

} // namespace kzm1
