#pragma once
// The Cal page's data: the speaker set in calibration (0x42), the fill of the
// speaker grid lb_out_cal and the input grid lb_in_cal from the name strings
// and the unit image's trims (and of the names it copies into lb_names,
// lb_input and lb_lumex), the format trim captions, the unit's input-trim
// answer 0x4D, and the rename box's place. It points the trim slider at the
// unit image's input trims, where the slider writes the format trims.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class SetupFileEditor;

class CalEditor final : public PageEditor, public PageContract {
public:
  CalEditor(Main& main, Link& link, SetupFileEditor& files)
      : PageEditor(main, link), files_(files) {}
  void install() override;

  void updcalspeak();
  void updcalpage();
  // Shows the slider box or the rename box by the mode.
  void updcal();
  // Whether an item of the slider's kind is selected.
  bool itemSelected() const;
  void updintrims(const SysexMessage& message);
  // "Refresh": a full read.
  void BevelButton13_Action() { main_.kstate = 2; }
  // The rename box takes the slider box's place, so the mode decides which
  // of the two shows there.
  void gbrename_Open();

  // The speaker-count text of set i (its count field).
  QString speakerCount(int32_t set) const;

  // The page.
  int32_t page() const override { return Main::kCal; }
  bool armsLoadSequence() const override { return true; }
  void shown() override { updcalspeak(); }
  QString ksendCaption() const override { return QStringLiteral("Save to file"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  SetupFileEditor& files_;
};

} // namespace kzm1
