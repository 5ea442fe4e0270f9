#pragma once
// How the cue and automatic set-up presets keep their bytes in the settings
// store ("cues" and "auto" followed by the slot number): two upper-case hex
// digits per byte, so a value holding NUL, a line end or a byte above 0x7F
// survives the settings file and any editor that opens it. A value reads back
// only when it is exactly the preset's length in digits (either case);
// anything else counts as no preset.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace kzm1 {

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

} // namespace kzm1
