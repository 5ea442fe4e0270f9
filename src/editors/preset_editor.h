#pragma once
// The Preset page, as far as a preset save runs through the load sequence:
// savepreset marks the save and starts a full read; at the read's last step
// savepreset1 writes the slot's set-up file into the user's documents folder,
// named after the slot. Also the trims choice for uploads started here.

#include "editors/page_editor.h"

namespace kzm1 {

class SetupFileEditor;

class PresetEditor final : public PageEditor, public PageContract {
public:
  PresetEditor(Main& main, Link& link, SetupFileEditor& files)
      : PageEditor(main, link), files_(files) {}
  void install() override;

  void savepreset(int32_t slot);
  void savepreset1();
  void cbsendtrims_Action();

  // The page.
  int32_t page() const override { return Main::kPreset; }
  // Uploads started here send the trims as the page's box says.
  bool armsLoadSequence() const override { return false; }
  void shown() override { cbsendtrims_Action(); }
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  void pollTurn() override { uploadStep(); }

  // The preset file of a slot named `name`, or empty when no file can be
  // formed there (a name that is no plain file name).
  static QString presetPath(const QString& name);

private:
  SetupFileEditor& files_;
};

} // namespace kzm1
