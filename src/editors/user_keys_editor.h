#pragma once
// The User Keys page behind its 18 key-function selectors puser(0..17): the
// key-function lists they offer, the fetch of the unit's key-function names
// one by one (0x34), the unit's key block (0x04 in both directions), the bank
// in view, the unit-type key while the unit has not reported its type, the
// demo names without a unit, the two extra keys of the KZM-2, and the read
// and "Update KZM-1" buttons.
//
// The key block, 28 bytes: func1 of puser(0..9), func2 of puser(0..9), func1
// of puser(10..17). Selectors 8 and 9 (the KZM-2's keys) are sent and
// received whether shown or not.

#include "editors/page_editor.h"
#include "editors/qzpopup.h"
#include "link/sysex_message.h"

namespace kzm1 {

class UserKeysEditor final : public PageEditor, public PageContract {
public:
  static constexpr int kSelectors = 18;
  static constexpr int kKeyBlockSize = 28;

  using PageEditor::PageEditor;
  void install() override;

  // The lists.
  void Clearuser8();
  void inituser();
  void loaddemouser();
  // The key-function name fetch (load step 5) and its answers.
  void getuserkeys();
  void midiuserkeys(const SysexMessage& message);
  // The unit's key block.
  void Upduserkeys(const SysexMessage& message);
  void Sendkeys();
  QByteArray keyBlock() const;
  // The bank in view on the bank key and the selectors.
  void Setbank();
  // Shows or hides the KZM-2's selectors 8 and 9.
  void Setkzm2(bool shown);

  // Handlers.
  void kvorta_open1();
  void kvorta_action();
  void PushButton1_Action();
  void BevelButton1_Action();
  // "Update KZM-1" (and a preset's send): the keys, the names, then the
  // upload of the unit image.
  void sendSetup();
  // The hidden test button: starts an upload with a trim test pattern.
  void BevelButton8_Action();
  // The other bank into view, and to the unit (0x1A).
  void kbank_Action();
  void CheckBox1_Action();
  // The key pictures' captions by their index.
  void keyPicture_Open(QObject* picture);

  // The page.
  int32_t page() const override { return Main::kUserKeys; }
  bool armsLoadSequence() const override { return true; }
  void shown() override {}
  QString ksendCaption() const override { return QStringLiteral("Send Keys only to KZM-1"); }
  void ksend() override { Sendkeys(); }
  void pollTurn() override { uploadStep(); }

  // Selector k.
  qzpopup* puser(int32_t k) const { return find<qzpopup>("puser", k); }

private:
  // Set by a demo load without the link, cleared by a fetch with it.
  bool demoMessageShown_ = false;
};

} // namespace kzm1
