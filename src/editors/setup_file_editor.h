#pragma once
// Saving the whole set-up to a ".qzt" set-up file and loading it back: the
// File menu's Save and Load, the User Keys page's "Write File" and "Read
// File", and the send button on the Cal page lead here through User2file and
// Fileload; the presets write and read their slots' files with User2file1
// and Fileload1.
//
// A load restores the program's state and sends nothing to the unit. It
// reads the whole file before it changes anything, so a file that cannot be
// read changes nothing; whatever the file does not mention keeps its value.

#include "editors/page_editor.h"
#include "editors/setup_file.h"
#include "editors/setup_file_reader.h"

namespace kzm1 {

class NamesEditor;
class UserKeysEditor;

class SetupFileEditor final : public PageEditor, private SetupFileSink {
public:
  SetupFileEditor(Main& main, Link& link, NamesEditor& names, UserKeysEditor& userKeys)
      : PageEditor(main, link), names_(names), userKeys_(userKeys) {}
  void install() override;

  // Asks for a file with the save dialog and writes the set-up into it.
  void User2file();
  // Writes the set-up into `path`, replacing a file of that name; a file that
  // cannot be written, or a set-up larger than kSetupFileLimit, leaves the
  // file as it was and is reported ("File not saved: "). Returns whether it
  // was written.
  bool User2file1(const QString& path);
  // What the file holds, from the window, the selectors and the unit image.
  SetupData gather() const;

  // Asks for a file with the open dialog and loads it; false when the dialog
  // was cancelled, the file is missing or it could not be read.
  bool Fileload();
  // Loads the file at `path`; a file that cannot be read changes nothing and
  // is reported ("File not read: "). Anything but a regular file, or a file
  // larger than kSetupFileLimit, is refused so before it is opened; a file
  // over the reader's bounds (kMostSections of a kind, kMostSectionLines in
  // a section) before anything of it is applied. Returns whether it was
  // loaded.
  bool Fileload1(const QString& path);
  // Applies a set-up file's contents to the window and the unit image, then
  // shows the bank in view on the selectors; for contents over the reader's
  // bounds, nothing changes and the answer says why.
  std::optional<SetupFileRefusal> load(const QByteArray& contents);

private:
  // SetupFileSink: what each line of the file restores.
  void unitType(int32_t vortaflag, int32_t kzm1type, const QString& version) override;
  void lumex(bool connected) override;
  void namesBegin(SetupList list) override;
  void namesLine(SetupList list, const QStringList& cells) override;
  void namesEnd(SetupList list) override;
  void gpo3(const QString& name) override;
  void unitName(const QString& name) override;
  void array(SetupArray array, const QList<int>& values) override;
  void cueroute(const QByteArray& routing) override;
  void keyNames(int32_t selector, const QString& bankA, const QString& bankB) override;
  void keyFunctions(int32_t selector, int32_t func1, int32_t func2) override;
  void ravon(const RavonOptions& options) override;

  NamesEditor& names_;
  UserKeysEditor& userKeys_;
};

} // namespace kzm1
