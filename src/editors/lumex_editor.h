#pragma once
// The Lumex page: the set-up of the output-extension unit held in elumex
// (link of outputs 5 and 6), flumex (configuration) and speakformat and in
// the Mute column (3) of the list lb_lumex, sent whole as 0x2F by the tick's
// countdown (Cmd2lumex) and taken back from the answer 0x2D (Updlumexsu).
// The page's handlers only arm the countdown (lumexdcmd = 2); the mode keys
// also bring the derived displays up to date at once (Setlumex). The list's
// names and trims are shown only: no message carries them; the trim chooser
// wpopup edits the "Trim" column. Also the User Keys page's "Connected" box,
// whose change rebuilds the speaker list.

#include "editors/page_editor.h"
#include "editors/wpopup.h"
#include "link/sysex_message.h"

#include <QPointer>

namespace kzm1 {

class ListBox;
class NamesEditor;
class qzkey;

class LumexEditor final : public PageEditor, public PageContract {
public:
  static constexpr int kNameColumn = 1;
  static constexpr int kTrimColumn = 2;
  static constexpr int kMuteColumn = 3;
  static constexpr int kOutputs = 8;

  LumexEditor(Main& main, Link& link, NamesEditor& names) : PageEditor(main, link), names_(names) {}
  ~LumexEditor() override;
  void install() override;

  // The answer 0x2D: payload bytes 0-4 are the link, the configuration, the
  // format and the two output-on masks. An answer with fewer than five, with
  // a link, configuration or format of 0x80 or more, or a configuration above
  // 3 changes nothing.
  void Updlumexsu(const SysexMessage& message);
  // Shows the set-up the properties hold: mode keys, link caption, the rear
  // switch's light and visibility, the pop-up, the names by configuration.
  void Setlumex();
  // Sends the set-up (0x2F, no send label) unless lumexupdate holds.
  void Cmd2lumex();
  // The six bytes Cmd2lumex sends.
  QByteArray setup() const;
  void lumex_Action();

  // The page's handlers.
  void lb_lumex_Open();
  // Column 2 opens the trim chooser, column 3 arms the send; answers false,
  // so the list goes on to select the row or toggle the box.
  bool lb_lumex_CellClick(int32_t row, int32_t column);
  void klumexfmt_action(int32_t format);
  void klumexsw_action(const qzkey& key);
  void pulumex_Change();
  void krearsw_action();
  void BevelButton10_Action();

  // The chooser's "Assign": the trim text into the remembered row.
  void Dbpopupclose(const QString& text);
  // The chooser, made at first use; nullptr while there is none.
  wpopup& chooser();
  wpopup* existingChooser() const { return chooser_; }
  void forgetChooser(const wpopup* chooser);

  // The page.
  int32_t page() const override { return Main::kLumex; }
  bool armsLoadSequence() const override { return true; }
  void shown() override {}
  QString ksendCaption() const override { return QStringLiteral("Send Names to KZM-1"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  ListBox& list() const;
  bool muted(int output) const;
  void setMuted(int output, bool on);
  NamesEditor& names_;
  QPointer<wpopup> chooser_;
};

} // namespace kzm1
