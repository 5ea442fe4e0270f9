#pragma once
// The page editors of one main window, and the services the shell calls of
// them (EditorServices).
//
//   Editors& editors = installEditors(window, link);  // before the window opens
//
// installEditors registers every editor's window methods (so the controls'
// Opens and events reach them) and its answer handlers with the link, and
// hands the window its EditorServices. The window owns the editors; what
// they registered goes with them. The link must outlive them.

#include "editors/auto_editor.h"
#include "editors/cal_editor.h"
#include "editors/cues_editor.h"
#include "editors/cuesbox.h"
#include "editors/lumex_editor.h"
#include "editors/names_editor.h"
#include "editors/preset_editor.h"
#include "editors/ravon_editor.h"
#include "editors/setup_file_editor.h"
#include "editors/user_keys_editor.h"
#include "shell/editor_services.h"

#include <QObject>
#include <array>

namespace kzm1 {

class Editors final : public QObject, public EditorServices, public CuesboxOwner {
  Q_OBJECT
public:
  Editors(Main& main, Link& link);
  ~Editors() override;

  // Registers the window methods and answer handlers of every editor.
  void install();

  UserKeysEditor userKeys;
  NamesEditor names;
  SetupFileEditor setupFile;
  PresetEditor presets;
  CuesEditor cues;
  AutoEditor autoSetup;
  RavonEditor ravon;
  LumexEditor lumex;
  CalEditor cal;

  // EditorServices.
  void Setbank() override { userKeys.Setbank(); }
  void Clearuser8() override { userKeys.Clearuser8(); }
  void inituser() override { userKeys.inituser(); }
  void getuserkeys() override { userKeys.getuserkeys(); }
  void puserSetlist(int32_t k) override { selector(k).Setlist(); }
  void puserSetversion(int32_t k, int32_t version) override { selector(k).Setversion(version); }
  void puserSetvorta(int32_t k, int32_t type) override { selector(k).Setvorta(type); }
  // -1 for a selector the page does not have.
  int32_t puserFunc(int32_t selector, bool bankB) const override;
  void Sendnames() override { names.Sendnames(); }
  void initlbcues() override { cues.initlbcues(); }
  void savepreset1() override { presets.savepreset1(); }
  void Setautolabels() override { autoSetup.Setautolabels(); }
  void init_automute() override { autoSetup.init_automute(); }
  void updcalpage() override { cal.updcalpage(); }
  void Cmd2lumex() override { lumex.Cmd2lumex(); }
  PageContract* pageEditor(int32_t page) override;

  // CuesboxOwner: the name dialog hands the typed name on by its kind.
  void Updcueskey(int32_t key, const QString& label) override { cues.Updcueskey(key, label); }
  void Updautokey(int32_t key, const QString& label) override { autoSetup.Updautokey(key, label); }
  void updpreset(int32_t slot, const QString& name) override { presets.updpreset(slot, name); }

private:
  qzpopup& selector(int32_t index) const;
  Main& main_;
  // The editors that serve a page, by its tab value.
  std::array<PageContract*, 12> pages_{};
};

// Creates the window's editors (replacing any it had), installs them and
// returns them. Call after the window is created and before it opens.
Editors& installEditors(Main& main, Link& link);

} // namespace kzm1
