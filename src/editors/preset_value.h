#pragma once
// How the cue and automatic set-up presets keep their bytes in the settings
// store ("cues" and "auto" followed by the slot number): two upper-case hex
// digits per byte, so a value holding NUL, a line end or a byte above 0x7F
// survives the settings file and any editor that opens it. A value reads back
// only when it is exactly the preset's length in digits (either case);
// anything else counts as no preset. Beside the values, the two steps both
// pages take with their twelve preset keys: the store under a name and the
// press that recalls.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace kzm1 {

class Main;

// The preset slots of a page, one key each (members 0 to 11 of its array).
inline constexpr int kPresetSlots = 12;

// The settings key of a slot: the prefix followed by the slot in decimal
// ("cues5", "autolabel11").
inline QByteArray presetKey(const char* prefix, int32_t slot) {
  return QByteArray(prefix) + QByteArray::number(slot);
}
// The bytes as stored: "0A0D00".
QByteArray presetText(const QByteArray& bytes);
// The `count` bytes a stored value holds, or nullopt for a value that is not
// exactly 2 x count hex digits.
std::optional<QByteArray> presetBytes(const QByteArray& text, qsizetype count);

// Stores a preset: its bytes under prefix + slot, its name under
// labelPrefix + slot.
void storePreset(const char* prefix, const char* labelPrefix, int32_t slot, const QByteArray& bytes,
                 const QString& name);
// A press on member `slot` of the preset keys `keys`: lights that key alone.
// A slot without a readable value (`stored` none) says "Not Found". Gives
// back `stored`.
std::optional<QByteArray> recallPreset(const Main& main, const char* keys, int32_t slot,
                                       std::optional<QByteArray> stored);

} // namespace kzm1
