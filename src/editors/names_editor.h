#pragma once
// The Names page: its five name lists (speakers with meter labels, inputs,
// outputs with default formats, cue sends, cue inputs) set up as they open,
// the unit's name answers taken apart, and every name sent to the unit.
//
// A name block, in both directions, is names one after another, each closed
// by one NUL, with no count or fill. Names sent are cut to 7 characters,
// meter labels to 3; the unit's network name goes as typed.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class qzlistbox;

class NamesEditor final : public PageEditor, public PageContract {
public:
  using PageEditor::PageEditor;
  void install() override;

  // The lists as they open.
  void lb_names_Open();
  void lb_input_Open();
  void lb_output_Open();
  void lb_cues_Open();
  void lb_qin_Open();
  // The default speaker table, with the Lumex rows while `lumex` is ticked.
  void initnames();
  // 8 speaker rows, or 16 while `lumex` is ticked.
  int speakerRows() const;
  // Adds the rows a list opens with up to the rows the sends and the unit
  // type address (lb_names speakerRows(), lb_input 8, lb_output and lb_qin
  // 3); other lists have no minimum.
  void keepMinimumRows(const char* list);

  void Sendnames();
  void send_input_names();
  void send_output_names();
  // The unit's network name, as typed, with its NUL (0x0D).
  void BevelButton12_Action();

  // The name block of rows first .. first + count - 1 of a list column, each
  // name cut to `width` characters.
  static QByteArray nameBlock(const qzlistbox& list, int column, int first, int count, int width);

  // Answers.
  // A name string of the window takes the payload whole, NULs included.
  void takeNameString(QByteArray Main::*names, const SysexMessage& message);
  // The next names of the payload go into `rows` cells of a list column; an
  // answer with fewer names empties the cells left.
  void takeNameList(const char* list, int column, int rows, const SysexMessage& message);
  void Updgpo3name(const SysexMessage& message);
  void upddfltfmt(const SysexMessage& message);

  // The page.
  int32_t page() const override { return Main::kNames; }
  bool armsLoadSequence() const override { return true; }
  void shown() override {}
  QString ksendCaption() const override { return QStringLiteral("Send Names only to KZM-1"); }
  void ksend() override { Sendnames(); }
  void pollTurn() override { uploadStep(); }

private:
  qzlistbox* list(const char* name) const;
};

} // namespace kzm1
