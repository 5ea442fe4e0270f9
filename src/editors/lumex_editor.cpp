#include "editors/lumex_editor.h"

#include "editors/names_editor.h"
#include "editors/update_guard.h"
#include "foundation/list_box.h"
#include "foundation/popup_menu.h"
#include "foundation/qzkey.h"

#include <array>

namespace kzm1 {

namespace {

constexpr uint8_t kSetupCommand = 0x2F;
constexpr uint8_t kSetupAnswer = 0x2D;
constexpr int kOutputs = 8;

// Column 1 of lb_lumex by configuration 1, 2 and 3; rows 4 and 5 of
// configurations 2 and 3 follow the link of outputs 5 and 6.
const std::array<std::array<const char*, kOutputs>, 3> kRowNames{{
    {"Lumex-1", "Lumex-2", "Lumex-3", "Lumex-4", "Lumex-5", "Lumex-6", "Lumex-7", "Lumex-8"},
    {"L Top F", "R Top F", "L Top B", "R Top B", "Ls", "Rs", "L Back", "R Back"},
    {"Ls Front", "Rs Front", "L Top", "R Top", "Ls", "Rs", "L Back", "R Back"},
}};

} // namespace

void LumexEditor::install() {
  onAnswer(kSetupAnswer, [this](const SysexMessage& m) { Updlumexsu(m); });
  onEvent("lumex_Action", [this] { lumex_Action(); });
}

bool LumexEditor::muted(int output) const {
  const ListBox* list = find<ListBox>("lb_lumex");
  return list && output < list->listCount() && list->cellCheck(output, kMuteColumn);
}

void LumexEditor::Updlumexsu(const SysexMessage& message) {
  const UpdateGuard filling(main_.lumexupdate);
  if (const auto b = message.byte(4)) main_.elumex = *b;
  if (const auto b = message.byte(5)) main_.flumex = *b;
  if (const auto b = message.byte(6)) main_.speakformat = *b;
  // A box is ticked (muted) where its output's bit is clear.
  if (ListBox* list = find<ListBox>("lb_lumex"))
    for (int half = 0; half < 2; ++half)
      if (const auto mask = message.byte(7 + half))
        for (int i = 0; i < 4 && 4 * half + i < list->listCount(); ++i)
          list->setCellCheck(4 * half + i, kMuteColumn, !((*mask >> i) & 1));
  Setlumex();
}

void LumexEditor::Setlumex() {
  for (int format : {2, 5, 6, 9})
    if (qzkey* k = find<qzkey>("klumexfmt", format)) k->setlit(main_.speakformat == format);
  qzkey* rearsw = find<qzkey>("klumexsw");
  if (qzkey* link56 = find<qzkey>("krearsw"))
    link56->setcaption(main_.elumex == 1 ? QStringLiteral("Surround Bass Extension")
                                         : QStringLiteral("Normal"));
  if (rearsw) {
    rearsw->setlit(main_.elumex == 1 && !muted(4));
    rearsw->setVisible(main_.elumex == 1);
  }
  // A configuration the pop-up lacks leaves it as it is.
  if (PopupMenu* config = find<PopupMenu>("pulumex"))
    if (main_.flumex < config->listCount() && config->listIndex() != main_.flumex)
      config->setListIndex(main_.flumex);
  if (main_.flumex < 1 || main_.flumex > 3) return;
  ListBox* list = find<ListBox>("lb_lumex");
  if (!list) return;
  const auto& names = kRowNames[main_.flumex - 1];
  for (int r = 0; r < kOutputs && r < list->listCount(); ++r) {
    QString name = QString::fromLatin1(names[size_t(r)]);
    if (main_.flumex > 1 && (r == 4 || r == 5) && main_.elumex != 0)
      name = r == 4 ? QStringLiteral("LBassX") : QStringLiteral("RBassX");
    list->setCell(r, 1, name);
  }
}

QByteArray LumexEditor::setup() const {
  uint8_t maskA = 0, maskB = 0;
  for (int i = 0; i < 4; ++i) {
    if (!muted(i)) maskA |= uint8_t(1 << i);
    if (!muted(4 + i)) maskB |= uint8_t(1 << i);
  }
  const char bytes[6] = {char(main_.elumex), char(main_.flumex), char(main_.speakformat),
                         char(maskA),        char(maskB),        0};
  return QByteArray(bytes, 6);
}

void LumexEditor::Cmd2lumex() {
  if (main_.lumexupdate) return;
  link_.midi7d.midistring7d(setup(), kSetupCommand);
}

void LumexEditor::lumex_Action() { names_.initnames(); }

void LumexEditor::ksend() { names_.Sendnames(); }

} // namespace kzm1
