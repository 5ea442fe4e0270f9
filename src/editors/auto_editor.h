#pragma once
// The Auto page: the automatic set-up table, bytes 0 to 6 of
// midi7e.autosetup, shown on six columns of keys (klb1, klb2, ksls, kmain,
// kinttb, kexttb). Member 0 of a column is lit while the column's switch bit
// in byte 0 is set; members 1 to 4 show the 2-bit fields of the column's byte
// (Play, Stop, Rec On, Rec Off). Keys the window does not have yet are
// skipped.

#include "editors/page_editor.h"

namespace kzm1 {

class AutoEditor final : public PageEditor, public PageContract {
public:
  static constexpr const char* kColumns[6] = {"klb1", "klb2", "ksls", "kmain", "kinttb", "kexttb"};

  using PageEditor::PageEditor;
  void install() override {}

  // Shows the table on the keys; sends nothing.
  void init_automute();
  // An automatic set-up preset named in the name dialog (the presets come
  // with the keys of the page; until then the name goes nowhere).
  void Updautokey(int32_t, const QString&) {}

  // The page.
  int32_t page() const override { return Main::kAuto; }
  bool armsLoadSequence() const override { return true; }
  void shown() override { init_automute(); }
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  void pollTurn() override { uploadStep(); }
};

} // namespace kzm1
