#pragma once
// The Cal page: speaker and input calibration and renaming.
//
// Data: the speaker set in calibration (rb_speak, told to the unit with
// 0x42), the speaker counts (spkcount, kept under "speakcount" + set), the
// fill of the speaker grid lb_out_cal and the input grid lb_in_cal from the
// name strings and the unit image's trims (cal_model.h), which also copies
// names into lb_names, lb_input and lb_lumex (rows a list lacks are skipped),
// the format-trim captions, and the unit's input-trim answer 0x4D.
//
// Modes: view, calibrate (kCal lit; behind the access code, the setting
// "calcode", with its default while absent or empty) and rename (krename
// lit). The trim slider's type says what the slider box and the rename box
// act on: 0 a speaker, 1 an input, 2 a speaker set, 3-6 the format trims; a
// selection aims it (setcaltype) and updcal shows the box of the mode.
//
// Sends: speaker solo 0x49 (calibrate mode), input select 0x4C, speaker trim
// 0x43, the 14 input trims 0x44 (inputs and format trims), the speaker name
// area in 32-byte 0x45 pieces, input and set names through the Names page's
// senders, headroom 0x40, 0 dBFS level 0x41 and clear solo 0x48.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

#include <QList>
#include <span>

namespace kzm1 {

class NamesEditor;
class SetupFileEditor;
class qzkey;

class CalEditor final : public PageEditor, public PageContract {
public:
  CalEditor(Main& main, Link& link, NamesEditor& names, SetupFileEditor& files)
      : PageEditor(main, link), names_(names), files_(files) {}
  void install() override;

  // ---- Data.
  void updcalspeak();
  void updcalpage();
  void updintrims(const SysexMessage& message);
  void rb_speak_Action(int32_t set);
  void spkcount_Open(int32_t set);
  void spkcount_KeyDown(int32_t set, const QString& key);
  void spkcount_LostFocus(int32_t set);
  // The speaker-count text of set i (its count field).
  QString speakerCount(int32_t set) const;

  // ---- Selection, trims and names.
  void lb_out_cal_markcell(const QString& name, const QString& gain);
  void lb_in_cal_markcell(const QString& name, const QString& gain);
  void s_cal_setvalue(const QString& text);
  void s_cal_setminmax(const QString& minText, const QString& maxText);
  void lb_out_cal_updkzm1gain(int32_t position, float dB);
  void lb_in_cal_updkzm1gain(int32_t position, float dB);
  void lb_out_cal_updkzm1name();
  void lb_in_cal_updkzm1name();
  void s_step(int delta);
  void rbheadroom_Action(int32_t index);
  void rb0fs_Action(int32_t index);
  void ksolodefeat_action();

  // ---- Modes.
  void kCal_action();
  void krename_action();
  void kcalset_Action();
  // A format-trim key pressed: kind 3 Mono, 4 5.1, 5 7.1, 6 LCRS.
  void formatKey_action(int32_t kind);
  void setcaltype(int32_t type, const QString& name, const QString& gain);
  // Shows the slider box or the rename box by the mode.
  void updcal();
  void clearallsel();
  // Whether an item of the slider's kind is selected.
  bool itemSelected() const;
  // "Refresh": a full read.
  void BevelButton13_Action() { main_.kstate = 2; }
  // The rename box takes the slider box's place, so the mode decides which
  // of the two shows there.
  void gbrename_Open();

  // The names a speaker rename sends, by unit channel 0 to speakermax - 1
  // (32 at most): a shown cell's text (or `editedText` for the cell at
  // `editedPosition`), else the set's stored name, each through the unit's
  // 7-bit name conversion.
  QList<QByteArray> speakerRenameNames(int32_t editedPosition = -1,
                                       const QString& editedText = {}) const;
  // The joined name strings of the shown set (empty for no set).
  QByteArray speakerNames() const;
  // The shown set's trim array (empty for no set).
  std::span<uint8_t> speakerTrims() const;

  // The page.
  int32_t page() const override { return Main::kCal; }
  bool armsLoadSequence() const override { return true; }
  void shown() override { updcalspeak(); }
  QString ksendCaption() const override { return QStringLiteral("Save to file"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  qzkey& key(const char* name) const;
  bool calibrating() const;
  bool cellShown(int32_t position) const;

  NamesEditor& names_;
  SetupFileEditor& files_;
};

} // namespace kzm1
