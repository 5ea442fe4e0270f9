#pragma once
// The Lumex page: the set-up of the output-extension unit held in elumex,
// flumex and speakformat and in the Mute column (3) of the list lb_lumex,
// sent whole as 0x2F by the tick's countdown (Cmd2lumex) and taken back from
// the answer 0x2D (Updlumexsu). Also the User Keys page's "Connected" box,
// whose change rebuilds the speaker list. Controls the window does not have
// yet are skipped; without lb_lumex no output counts as muted.

#include "editors/page_editor.h"
#include "link/sysex_message.h"

namespace kzm1 {

class NamesEditor;

class LumexEditor final : public PageEditor, public PageContract {
public:
  static constexpr int kMuteColumn = 3;

  LumexEditor(Main& main, Link& link, NamesEditor& names) : PageEditor(main, link), names_(names) {}
  void install() override;

  void Updlumexsu(const SysexMessage& message);
  void Setlumex();
  void Cmd2lumex();
  // The six bytes Cmd2lumex sends.
  QByteArray setup() const;
  void lumex_Action();

  // The page.
  int32_t page() const override { return Main::kLumex; }
  bool armsLoadSequence() const override { return true; }
  void shown() override {}
  QString ksendCaption() const override { return QStringLiteral("Send Names to KZM-1"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  bool muted(int output) const;
  NamesEditor& names_;
};

} // namespace kzm1
