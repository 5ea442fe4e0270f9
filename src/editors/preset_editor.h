#pragma once
// The Preset page: six named slots, each keeping the unit's whole set-up as a
// set-up file in the user's documents folder, named after the slot; the
// settings key "gbpreset" + slot remembers the name. A save reads the whole
// set-up from the unit first (savepreset starts the load sequence, whose last
// step calls savepreset1 to write the file); a send loads the slot's file and
// sends keys, names and the unit image; "File to KZM-1" does the same with a
// chosen file; a delete removes the file and empties the slot. Also the
// trims choice for uploads started here.
//
// A slot's name is its file's name, so it must be a plain file name directly
// in the documents folder (allowedPresetName); a name that is not stays out
// of every path.

#include "editors/page_editor.h"

namespace kzm1 {

class CuesboxOwner;
class SetupFileEditor;
class UserKeysEditor;

class PresetEditor final : public PageEditor, public PageContract {
public:
  static constexpr int kSlots = 6;

  PresetEditor(Main& main, Link& link, SetupFileEditor& files, UserKeysEditor& userKeys,
               CuesboxOwner& nameDialogOwner)
      : PageEditor(main, link), files_(files), userKeys_(userKeys),
        nameDialogOwner_(nameDialogOwner) {}
  void install() override;

  // Opening.
  void gbpreset_Open(int32_t slot);
  void kzm1pset_open1(int32_t slot);
  void psetkzm1_open1(int32_t slot);
  void kloadfile_open1();
  // Keys.
  void kzm1pset_action(int32_t slot);
  void psetkzm1_action(int32_t slot);
  void kdelete_Action(int32_t slot);
  void kloadfile_action();
  void cbsendtrims_Action();

  // The name dialog names an empty slot; a name that is not allowed leaves
  // the slot as it was.
  void updpreset(int32_t slot, const QString& name);
  void savepreset(int32_t slot);
  void savepreset1();
  void unlitall();

  // The page.
  int32_t page() const override { return Main::kPreset; }
  // Uploads started here send the trims as the page's box says.
  bool armsLoadSequence() const override { return false; }
  void shown() override { cbsendtrims_Action(); }
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  void pollTurn() override { uploadStep(); }

  // Whether a name can name a slot (and so a file): not empty after
  // trimming, no "/", "\", control character or character outside Latin-1,
  // not starting with ".", at most 100 characters, and not "Empty" in any
  // letter case.
  static bool allowedPresetName(const QString& name);
  // The preset file of a slot named `name`, directly in the documents
  // folder; empty when the name is not allowed.
  static QString presetPath(const QString& name);

private:
  // The slot's name, "Empty" while it is free.
  QString slotName(int32_t slot) const;
  bool isEmptySlot(int32_t slot) const;

  SetupFileEditor& files_;
  UserKeysEditor& userKeys_;
  CuesboxOwner& nameDialogOwner_;
};

} // namespace kzm1
