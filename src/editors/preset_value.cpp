/*
 * Converts preset bytes to and from the hex text kept in the settings store, and carries out the
 * store and recall steps both preset pages share. storePreset writes the hex value and the name
 * under keys built from the slot number; recallPreset relights the key row and says when no value
 * could be read.
 */
#include "editors/preset_value.h"

#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "foundation/qzkey.h"
#include "shell/main_window.h"

#include <algorithm>

namespace kzm1 {

namespace {
bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

QByteArray presetText(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

std::optional<QByteArray> presetBytes(const QByteArray& text, qsizetype count) {
  // The length is checked first, at two digits per byte: count 3 needs exactly 6 characters, so
  // "0A0D0" gives nullopt.
  if (count < 0 || text.size() != 2 * count) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), isHexDigit)) return std::nullopt;
  return QByteArray::fromHex(text);
}

void storePreset(const char* prefix, const char* labelPrefix, int32_t slot, const QByteArray& bytes,
                 const QString& name) {
  config::putstring(presetKey(prefix, slot), presetText(bytes));
  config::putstring(presetKey(labelPrefix, slot), toBytes(name));
}

std::optional<QByteArray> recallPreset(const Main& main, const char* keys, int32_t slot,
                                       std::optional<QByteArray> stored) {
  const QString name = QString::fromLatin1(keys);
  const qzkey* pressed = main.find<qzkey>(name, slot);
  for (int i = 0; i < kPresetSlots; ++i) {
    qzkey* k = main.find<qzkey>(name, i);
    // Every key of the row is set, so the key lit by an earlier press goes dark.
    k->setlit(k == pressed);
  }
  if (!stored) dialogs::messageBox(QStringLiteral("Not Found"));
  return stored;
}

} // namespace kzm1
