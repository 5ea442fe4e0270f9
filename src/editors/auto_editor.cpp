/*
 * Edits the unit's seven-byte automatic set-up table, held in link_.midi7e.autosetup, through six
 * columns of keys and a row of stored presets. The handlers that install registers turn key clicks
 * into change, which rewrites either a switch bit in byte 0 or a two-bit field in a column's byte.
 * updauto then sends all seven bytes at once. init_automute only draws the table back onto the
 * keys, so a preset recall copies the bytes in, redraws and sends, in that order.
 */
#include "editors/auto_editor.h"

#include "editors/cuesbox.h"
#include "editors/preset_value.h"
#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "foundation/qzkey3.h"

#include <algorithm>

namespace kzm1 {

namespace {

// Member 0 of a column plus its four field rows (Play to Rec Off).
constexpr int kRows = 5;
constexpr uint8_t kSendCommand = 0x36;

struct Column {
  const char* caption;
  uint8_t offMask; // byte 0 AND this switches the column off
};
// The unit's masks: all but Main's also clear bit 7.
constexpr Column kColumnTable[6] = {
    {"L/B 1", 0x7E}, {"L/B 2", 0x7D},   {"SLS", 0x7B},
    {"Main", 0xF7},  {"Int T/B", 0x6F}, {"Ext T/B", 0x5F},
};
constexpr const char* kRowNames[kRows] = {"Enable", "Play", "Stop", "Rec On", "Rec Off"};
const QColor kSwitchLit(0x00, 0x00, 0xFF);

} // namespace

// Example: byte0 0xFF, column 2 off gives 0xFF & 0x7D = 0x7D, which clears bits 1 and 7; column 4
// off gives 0xF7, which keeps bit 7. Switching on only sets the column's own bit.
uint8_t switchedColumns(uint8_t byte0, int column, bool on) {
  const uint8_t bit = uint8_t(1 << (column - 1));
  return on ? uint8_t(byte0 | bit) : uint8_t(byte0 & at(kColumnTable, column - 1).offMask);
}

// Example: fields 0xFF, row 3, state 1: shift 4, 0xFF & ~0x30 = 0xCF, then | 0x10 = 0xDF.
uint8_t withField(uint8_t fields, int row, int32_t state) {
  if (row < 1 || row > 4) return fields;
  const int shift = 2 * (row - 1);
  return uint8_t((fields & ~(3 << shift)) | (uint32_t(state) << shift));
}

void AutoEditor::install() {
  onIndexed("kname_open1", [this](int32_t row) { kname_open1(row); });
  onEvent("kname_action", [] {}); // the row names are labels only
  // Each column gets its own open and change handlers; the index of the clicked member is taken as
  // the row and the first argument as the new state.
  for (int c = 1; c <= 6; ++c) {
    const QByteArray name = kColumns[c - 1];
    onIndexed((name + "_open1").constData(), [this, c](int32_t row) { column_open1(c, row); });
    onMethod((name + "_change").constData(), [this, c](QObject* sender, const QVariantList& args) {
      change(c, controlIndex(sender), args.value(0).toInt());
      return QVariant();
    });
  }
  onIndexed("kauto_action", [this](int32_t slot) { kauto_action(slot); });
  onIndexed("kauto_rightclick", [this](int32_t slot) { kauto_rightclick(slot); });
}

void AutoEditor::init_automute() {
  const auto& table = link_.midi7e.autosetup;
  for (int c = 0; c < 6; ++c) {
    find<qzkey>(kColumns[c], 0)->setlit((table[0] >> c) & 1);
    // Column c's fields sit in byte c + 1 with row 1 in the lowest two bits; shifting by two after
    // each row brings the next field down.
    uint8_t fields = table[size_t(c) + 1];
    for (int r = 1; r <= 4; ++r, fields >>= 2) find<qzkey3>(kColumns[c], r)->setstate3(fields & 3);
  }
}

void AutoEditor::setauto(int column, int row, int32_t state) {
  // Columns are numbered 1 to 6, so the column number is the byte index directly; byte 0 holds the
  // switches.
  uint8_t& fields = at(link_.midi7e.autosetup, column);
  fields = withField(fields, row, state);
}

QByteArray AutoEditor::edited() const {
  const auto& table = link_.midi7e.autosetup;
  return QByteArray(reinterpret_cast<const char*>(table.data()), kBytes);
}

void AutoEditor::updauto() {
  link_.midi7d.cmdstring = "Auto Setup";
  link_.midi7e.midistring7e(edited(), kSendCommand);
}

void AutoEditor::change(int column, int row, int32_t state) {
  if (row == 0) {
    // Row 0 follows the key's lit state rather than the reported state.
    const bool on = find<qzkey>(at(kColumns, column - 1), 0)->lit;
    uint8_t& byte0 = link_.midi7e.autosetup[0];
    byte0 = switchedColumns(byte0, column, on);
  } else {
    setauto(column, row, state);
  }
  updauto();
}

// Captions stored straight: the key's own opening gave each one a preset
// name, which a caption that differs only in letter case must replace too.
void AutoEditor::kname_open1(int32_t row) {
  find<qzkey>("kname", row)->caption = QString::fromLatin1(at(kRowNames, row));
}

void AutoEditor::column_open1(int column, int32_t row) {
  qzkey& k = *find<qzkey>(at(kColumns, column - 1), row);
  // Only the switch member carries a caption and the lit colour; the field members stay blank.
  if (row == 0) {
    k.Setlitcl(kSwitchLit);
    k.caption = QString::fromLatin1(kColumnTable[column - 1].caption);
  } else {
    k.caption.clear();
  }
}

void AutoEditor::Setautolabels() {
  for (int i = 0; i < kPresetSlots; ++i) {
    qzkey& k = *find<qzkey>("kauto", i);
    k.caption = fromBytes(config::getstring(presetKey("autolabel", i)));
    k.Invalidate();
  }
}

void AutoEditor::kauto_action(int32_t slot) {
  const std::optional<QByteArray> bytes = recallPreset(
      main_, "kauto", slot, presetBytes(config::getstring(presetKey("auto", slot)), kBytes));
  // No preset returned: the table is left untouched and nothing is sent.
  if (!bytes) return;
  std::copy(bytes->begin(), bytes->end(), link_.midi7e.autosetup.begin());
  init_automute();
  updauto();
}

void AutoEditor::kauto_rightclick(int32_t slot) {
  // Modal; the chosen name comes back through the owner to Updautokey, which stores the current
  // seven bytes with it.
  cuesbox box(nameDialogOwner_, &main_);
  box.setfauto(1, slot, find<qzkey>("kauto", slot)->caption);
  dialogs::execDialog(box);
}

void AutoEditor::Updautokey(int32_t slot, const QString& name) {
  find<qzkey>("kauto", slot)->setcaption(name);
  storePreset("auto", "autolabel", slot, edited(), name);
}

} // namespace kzm1
