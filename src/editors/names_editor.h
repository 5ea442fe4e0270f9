#pragma once
// The Names page: its five name lists (speakers with meter labels, inputs,
// outputs with default formats, cue sends, cue inputs) set up as they open,
// the unit's name answers taken apart, and every name sent to the unit.
//
// A name block, in both directions, is names one after another, each closed
// by one NUL, with no count or fill. Names sent are cut to 7 characters,
// meter labels to 3; the unit's network name is not cut, but one whose
// message would not fit the 128 bytes a message takes at the receiving end
// is not sent. Every name goes through unitName on its way out (7-bit,
// converted before the cut), and a row a list does not have counts as an
// empty name.
//
// Each list holds the rows of the unit type in force (listRows), which a
// set-up file's names section fills and no more. The messages carry fixed
// rows whatever the lists hold: the cue outputs (0x09) the unit type's 4 or
// 5, the cue inputs (0x0C) 3.
//
// The output list lb_output holds per row (Main, Alternate, Mini) the name,
// the default format's name and, in a column too narrow to see, its code;
// the default-format chooser popupw3 edits the last two.

#include "editors/page_editor.h"
#include "editors/popupw3.h"
#include "link/sysex_message.h"

#include <QPointer>
#include <optional>

namespace kzm1 {

class qzlistbox;

// The format code a cell of the output list's code column holds: a whole
// number 0 to `formats` - 1 (blanks around it allowed), and 0 for a text that
// begins with no number; nullopt for any other number ("2.7", "10", "-1"),
// which names no format.
std::optional<int32_t> formatCode(const QString& cell, qsizetype formats);

class NamesEditor final : public PageEditor, public PageContract {
public:
  // Columns of the output list.
  static constexpr int kFormatName = 2;
  static constexpr int kFormatCode = 3;

  using PageEditor::PageEditor;
  ~NamesEditor() override;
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
  // The rows a names list holds for the unit type in force: lb_names
  // speakerRows(), lb_input 8, lb_output and lb_qin 3, lb_cues the type's
  // cue outputs (4 or 5).
  int listRows(const char* list) const;
  // Adds the rows a list opens with (lb_cues: as the unit type gives them)
  // up to listRows().
  void padRows(const char* list);

  void Sendnames();
  void send_input_names();
  void send_output_names();
  // The unit's network name, uncut, with its NUL (0x0D).
  void BevelButton12_Action();
  // The three outputs' default-format codes (0x4A); a code that names no
  // format, or is no number, goes as 0.
  void send_default_format();

  // A click in the output list's format column opens the chooser for the row.
  // Answers false: the list handles the click as usual.
  bool lb_output_CellClick(int32_t row, int32_t column);
  // The chooser, made at first use.
  popupw3& chooser();
  // The chooser, or nullptr while there is none.
  popupw3* existingChooser() const { return chooser_; }
  // A chooser that closes is forgotten at once.
  void forgetChooser(const popupw3* chooser);
  // A cell of the output list; empty for a row the list does not have.
  QString outputCell(int32_t row, int32_t column) const;
  // The chooser's "Assign": the code and the format's name into the row (one
  // the list has), then the default formats to the unit.
  void assignDefaultFormat(int32_t row, int32_t code, const QString& format);

  // The name block of rows first .. first + count - 1 of a list column, each
  // name converted for the unit and cut to `width` characters; a row past
  // the list's last sends an empty name.
  static QByteArray nameBlock(const qzlistbox& list, int column, int first, int count, int width);

  // Answers.
  // A name string of the window takes the payload whole, NULs included.
  void takeNameString(QByteArray Main::*names, const SysexMessage& message);
  // The next names of the payload go into `rows` cells of a list column (-1:
  // listRows()), never past the list's last row; an answer with fewer names
  // empties the cells left, surplus names are dropped.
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
  // Row `row` of a list as the list opens with it.
  QStringList openingRow(const char* list, int row) const;

  QPointer<popupw3> chooser_;
};

} // namespace kzm1
