#include "editors/ravon_editor.h"

#include "editors/update_guard.h"
#include "form/check_box.h"
#include "foundation/config.h"
#include "foundation/qzkey.h"

#include <array>

namespace kzm1 {

namespace {

// The options: asked for with 0x2C, which the answer of the same number
// brings; set with 0x2E.
constexpr uint8_t kOptionsRequest = 0x2C;
constexpr uint8_t kOptionsCommand = 0x2E;
// The 0x7E GPIO messages: the output mask, and the request for the states.
constexpr uint8_t kOutputsCommand = 0x0A;
constexpr uint8_t kStatesRequest = 0x14;
constexpr int kOutputKeys = 7;

// The option boxes by their bit in the options byte; an answer sets them in
// this order.
constexpr std::array<const char*, 4> kOptionBoxes{"cbnocenter", "cbNoLFE", "cbnorear", "cb2x71"};

} // namespace

void RavonEditor::install() {
  onAnswer(kOptionsRequest, [this](const SysexMessage& m) { Updravonsu(m); });
  for (const char* box : kOptionBoxes)
    onEvent((QByteArray(box) + "_Action").constData(), [this] { Cmd2ravon(); });
  onEvent("kreadravon_Action", [this] { kreadravon_Action(); });
  onEvent("cbtest_Open", [this] { cbtest_Open(); });
  onEvent("cbtest_Action", [this] { cbtest_Action(); });
  onMethod("led_action", [this](QObject* sender, const QVariantList&) {
    if (auto* key = qobject_cast<qzkey*>(sender)) led_action(*key);
    return QVariant();
  });
  // The keys' captions are their numbers, from 1.
  for (const char* row : {"led_open1", "led2_open1"})
    onMethod(row, [](QObject* sender, const QVariantList&) {
      if (auto* key = qobject_cast<qzkey*>(sender))
        key->setcaption(QString::number(controlIndex(key) + 1));
      return QVariant();
    });
}

bool RavonEditor::testMode() const { return find<CheckBox>("cbtest")->value(); }

void RavonEditor::shown() {
  link_.midi7d.cmd7d(kOptionsRequest);
  // The test groups show while the test option is ticked.
  const bool test = testMode();
  for (const char* group : {"gblisten", "gbgptest"}) find<QWidget>(group)->setVisible(test);
}

void RavonEditor::pollTurn() {
  if (testMode()) link_.midi7e.cmd7e(kStatesRequest);
}

uint8_t RavonEditor::options() const {
  uint8_t b = 0;
  for (size_t bit = 0; bit < kOptionBoxes.size(); ++bit)
    if (find<CheckBox>(kOptionBoxes[bit])->value()) b |= uint8_t(1u << bit);
  return b;
}

void RavonEditor::Cmd2ravon() {
  if (main_.lumexupdate) return;
  link_.midi7d.midistring7d(QByteArray(1, char(options())), kOptionsCommand);
}

void RavonEditor::Updravonsu(const SysexMessage& message) {
  const std::optional<uint8_t> options = message.byte(4);
  if (!options) return;
  const UpdateGuard filling(main_.lumexupdate);
  for (size_t bit = 0; bit < kOptionBoxes.size(); ++bit)
    find<CheckBox>(kOptionBoxes[bit])->setValue((*options >> bit) & 1);
}

void RavonEditor::kreadravon_Action() { link_.midi7d.cmd7d(kOptionsRequest); }

void RavonEditor::cbtest_Open() { find<CheckBox>("cbtest")->setValue(config::getbool("testmode")); }

void RavonEditor::cbtest_Action() { config::putbool("testmode", testMode()); }

uint8_t RavonEditor::outputMask() const {
  uint8_t mask = 0;
  for (int i = 0; i < kOutputKeys; ++i)
    if (find<qzkey>("led", i)->lit) mask |= uint8_t(1u << i);
  return mask;
}

void RavonEditor::led_action(qzkey& key) {
  key.Togglelit();
  link_.midi7e.midistring7e(QByteArray(1, char(outputMask())), kOutputsCommand);
}

} // namespace kzm1
