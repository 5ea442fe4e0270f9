#pragma once
// Saving the whole set-up to a ".qzt" set-up file: the File menu's Save, the
// User Keys page's "Write File" and the send button on the Cal page lead
// here through User2file; a preset save writes its slot's file with
// User2file1.

#include "editors/page_editor.h"
#include "editors/setup_file.h"

namespace kzm1 {

class SetupFileEditor final : public PageEditor {
public:
  using PageEditor::PageEditor;
  void install() override;

  // Asks for a file with the save dialog and writes the set-up into it.
  void User2file();
  // Writes the set-up into `path`, replacing a file of that name. A file
  // that cannot be written is left as it was; returns whether it was written
  // (the callers that report a save need to know).
  bool User2file1(const QString& path);
  // What the file holds, from the window, the selectors and the unit image.
  SetupData gather() const;
};

} // namespace kzm1
