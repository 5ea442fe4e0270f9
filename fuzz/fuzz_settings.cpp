// Feeds arbitrary bytes to the settings reader, the text helpers and the
// readers of stored cue and automatic set-up presets. The reader must take
// any file; what it read must survive a save and a re-read unchanged; the
// line codec must round-trip any byte string and never write a line end of
// its own; a preset value reads back only as the bytes it was written from.
// A put into a full table says so in one box (through the dialog seam: no
// real box opens).

#include "check.h"
#include "editors/cues_editor.h"
#include "editors/preset_value.h"
#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/qzsr.h"
#include "fuzz_app.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace {

using kzm1fuzz::check;

template <class S, class F> void walk(S text, F split) {
  // Every call removes at least one character, so this ends.
  while (!text.isEmpty()) {
    const qsizetype before = text.size();
    split(text);
    check(text.size() < before);
  }
}

kzm1test::DialogRecorder* dialogs = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  dialogs = &kzm1fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  dialogs->messages.clear();
  namespace config = kzm1::config;
  namespace qzsr = kzm1::qzsr;

  // The reader, then the file it would save, read back.
  config::resetForTests();
  QByteArray input = bytes;
  QBuffer file(&input);
  file.open(QIODevice::ReadOnly);
  config::readTable(file);
  const QByteArray saved = config::fileContent();
  check(saved.count('\n') == config::kEntries);
  QByteArray copy = saved;
  QBuffer again(&copy);
  again.open(QIODevice::ReadOnly);
  config::resetForTests();
  config::readTable(again);
  check(config::fileContent() == saved);

  // Lookups and puts on whatever table the file gave (no file name: no save).
  config::resetForTests();
  file.seek(0);
  config::readTable(file);
  const QByteArray key = bytes.left(8);
  const QByteArray value = bytes.mid(8);
  (void)config::getint(key);
  config::putstring(key, value);
  // Stored where a lookup finds it, unless the table was full.
  if (!key.isEmpty()) check(config::getstring(key) == value || !config::cfound());
  config::delconfig(key);
  check(dialogs->messages.size() <= 1); // at most the full table's one box

  // The line codec.
  const QByteArray line = config::encodeLine(bytes);
  check(!line.contains('\n') && !line.contains('\r'));
  check(config::decodeLine(line) == bytes);
  (void)config::decodeLine(bytes);

  // Stored presets: what reads back is exactly what the value spells.
  for (qsizetype count : {6, 7}) {
    if (const auto preset = kzm1::presetBytes(bytes, count)) {
      check(preset->size() == count);
      check(kzm1::equalsNoCase(kzm1::presetText(*preset), bytes));
    }
  }
  if (const auto routing = kzm1::cuePreset(bytes))
    check(kzm1::routingBytes(kzm1::routingKeys(*routing)) == *routing);

  // The text helpers.
  walk(bytes, [](QByteArray& s) { qzsr::splittab(s); });
  walk(bytes, [](QByteArray& s) { qzsr::splitcomma(s); });
  walk(bytes, [](QByteArray& s) { qzsr::splitcolon(s); });
  walk(bytes, [](QByteArray& s) { qzsr::splitdot(s); });
  walk(bytes, [](QByteArray& s) { qzsr::splitzero(s); });
  walk(bytes, [](QByteArray& s) { qzsr::splitspace2(s); });
  walk(QString::fromLatin1(bytes), [](QString& s) { qzsr::splittab(s); });
  walk(QString::fromLatin1(bytes), [](QString& s) { qzsr::splitspace2(s); });
  int32_t n = 0;
  for (qsizetype i = 0; i < bytes.size() && i < 4; ++i)
    n = int32_t(uint32_t(n) << 8 | uint8_t(bytes[i]));
  check(qzsr::mb2hex(bytes, n).size() == 3 * std::clamp<qsizetype>(n, 0, bytes.size()));
  (void)qzsr::i2str(n);
  (void)qzsr::cmd2caption(n);
  return 0;
}
