#pragma once
// The Auto page: the automatic set-up table, bytes 0 to 6 of
// midi7e.autosetup, shown on six columns of keys (klb1, klb2, ksls, kmain,
// kinttb, kexttb). Member 0 of a column is lit while the column's switch bit
// in byte 0 is set; members 1 to 4 show the 2-bit fields of the column's byte
// (Play, Stop, Rec On, Rec Off): 0 none, 1 "Mute", 2 "Enable". Every click on
// a column key writes the table and sends bytes 0 to 6 (0x7E 0x36); twelve
// presets of those seven bytes live in the settings store.

#include "editors/page_editor.h"

#include <array>

namespace kzm1 {

class CuesboxOwner;

// Byte 0 with column c's switch (c 1 to 6) turned on or off. Switching off
// clears the column's bit through the unit's own masks, which also clear
// bit 7 for every column but "Main" (c 4); bit 6 and the other columns' bits
// stay.
uint8_t switchedColumns(uint8_t byte0, int column, bool on);
// A column's field byte with row r's field (r 1 to 4) set to `state`; any
// other row leaves the byte as it is.
uint8_t withField(uint8_t fields, int row, int32_t state);

class AutoEditor final : public PageEditor, public PageContract {
public:
  static constexpr const char* kColumns[6] = {"klb1", "klb2", "ksls", "kmain", "kinttb", "kexttb"};
  static constexpr int kBytes = 7; // the bytes the page edits, sends and keeps

  // The name dialog hands a preset's name to `nameDialogOwner`, which passes
  // it on to Updautokey.
  AutoEditor(Main& main, Link& link, CuesboxOwner& nameDialogOwner)
      : PageEditor(main, link), nameDialogOwner_(nameDialogOwner) {}
  void install() override;

  // Shows the table on the keys; sends nothing.
  void init_automute();
  // Field `row` (1 to 4) of column `column` (1 to 6).
  void setauto(int column, int row, int32_t state);
  // Sends bytes 0 to 6 as 0x7E 0x36, labelled "Auto Setup".
  void updauto();
  // A click on member `row` of column `column` (1 to 6) that left `state`.
  void change(int column, int row, int32_t state);

  // Captions at the keys' opening.
  void kname_open1(int32_t row);
  void column_open1(int column, int32_t row);
  // The preset keys show the names stored with their presets (window Open).
  void Setautolabels();

  // Presets: recall (kauto_action), the name dialog for a slot
  // (kauto_rightclick), and the store under the name it hands back
  // (Updautokey).
  void kauto_action(int32_t slot);
  void kauto_rightclick(int32_t slot);
  void Updautokey(int32_t slot, const QString& name);

  // The page.
  int32_t page() const override { return Main::kAuto; }
  bool armsLoadSequence() const override { return true; }
  void shown() override { init_automute(); }
  QString ksendCaption() const override { return {}; }
  void ksend() override {}
  void pollTurn() override { uploadStep(); }

private:
  QByteArray edited() const;

  CuesboxOwner& nameDialogOwner_;
};

} // namespace kzm1
