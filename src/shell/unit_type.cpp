// The link status, the unit's version answer and the set-up for a unit type.

#include "form/check_box.h"
#include "foundation/config.h"
#include "foundation/list_box.h"
#include "foundation/qzkey.h"
#include "link/link.h"
#include "shell/cal_grid.h"
#include "shell/main_window.h"

#include <QLabel>

namespace kzm1 {

namespace {
constexpr const char* kNoRevision = "?.?";
}

void Main::setmidiok(bool ok) {
  fmidiok = ok;
  auto* key = find<qzkey>("showmidi");
  auto* mainrev = find<QLabel>("mainrev");
  if (!ok) {
    key->caption = QStringLiteral("Midi Not Open - click here to select port");
    key->setcolor(QStringLiteral("Red"));
    mainrev->setText(QString::fromLatin1(kNoRevision));
  } else {
    key->setcolor(QStringLiteral("Lime"));
    key->caption = QStringLiteral("Midi OK");
    if (mainrev->text() == QLatin1String(kNoRevision))
      unitLink().midi7e.cmd7e(Midi7e::kRevisionRequest);
    if (kstate == 0) kstate = 1;
  }
  // The captions set above show with this repaint.
  update();
  key->update();
}

void Main::Updkbdversion(const SysexMessage& message) {
  // Only the fields the answer holds are taken; it moves the read on all the same.
  if (const auto type = message.byte(5)) {
    kzm1type = *type;
    if (kzm1type != vortaflag || !find<qzkey>("kvorta")->lit) Setvorta(kzm1type);
  }
  if (const auto v = message.byte(4)) {
    versionAnswered = true;
    if (*v != version) {
      version = *v;
      find<QLabel>("tkbdversion")->setText(QString::number(version));
    }
  }
  if (const auto b = message.byte(7)) {
    bank = *b & 1;
    editors().Setbank();
  }
  kstate += 1;
}

void Main::Setvorta(int32_t type) {
  Setvorta1(type);
  find<qzkey>("kvorta")->setlit(true);
}

void Main::Setvorta1(int32_t type) {
  inputlen = 6;
  config::putint("vortaflag", type);
  vortaflag = type;
  editors().initlbcues();
  auto* lbInput = find<ListBox>("lb_input");
  form_->setHeight(lbInput, 127);
  setShown("Gb_0fs", type == 1);
  setShown("gb_head", type == 1);
  setArrayShown("slsin", 6, false);
  setArrayShown("hp", 6, false);
  applyVortaTable(type);

  find<CalGrid>("lb_in_cal")->setcolumncount(inputlen);
  for (int32_t row = 1; row <= 5 && row < lbInput->listCount(); ++row)
    lbInput->setCell(row, 1, lbInput->cell(row, 0));
  for (int32_t i = 0; i < 18; ++i) editors().puserSetvorta(i, type);
  editors().initlbcues();
  const bool eight = inputlen > 6;
  if (eight || lbInput->listCount() > 6)
    for (int32_t row = 6; row <= 7 && row < lbInput->listCount(); ++row)
      lbInput->setCell(row, 0, eight ? QStringLiteral("I/P %1").arg(row + 1) : QString());
}

void Main::applyVortaTable(int32_t type) {
  struct TypeRow {
    const char* caption;  // the type key's
    bool lumexGroup;      // GBlumex shown (false: hidden and `lumex` unchecked)
    bool tallInputs;      // lb_input 151 high
    bool inputKeys;       // slsin(0..5) shown
    bool phoneKeys;       // hp(0..5) shown
    const char* cueLabel; // ql(3) caption
    bool cue3Row;         // ql(4) shown
    bool headroom;        // gb_head shown
    bool zeroDbfs;        // Gb_0fs shown
    int32_t inputs;
  };
  static constexpr TypeRow kTypes[] = {
      {"Dorvi", true, false, false, true, "Cue 3 O/P", true, false, false, 6},
      {"Vorta", false, true, true, false, "H/Phones", false, true, true, 8},
      {"Zoltav", false, false, true, false, "H/Phones", false, true, false, 8},
      {"Ravon", true, false, false, false, "H/Phones", false, false, false, 6},
  };
  auto* kvorta = find<qzkey>("kvorta");
  if (type < 0 || type > 3) {
    // No known type: only the caption; the rest stays as set above.
    kvorta->setcaption(QStringLiteral("Unknown"));
    return;
  }
  const TypeRow& t = kTypes[type];
  kvorta->setcaption(QString::fromLatin1(t.caption));
  setShown("GBlumex", t.lumexGroup);
  if (!t.lumexGroup) find<CheckBox>("lumex")->setValue(false);
  if (t.tallInputs) form_->setHeight(find<ListBox>("lb_input"), 151);
  if (t.inputKeys) setArrayShown("slsin", 6, true);
  if (t.phoneKeys) setArrayShown("hp", 6, true);
  find<qzkey>("ql", 3)->setcaption(QString::fromLatin1(t.cueLabel));
  find<QWidget>("ql", 4)->setVisible(t.cue3Row);
  setShown("gb_head", t.headroom);
  setShown("Gb_0fs", t.zeroDbfs);
  inputlen = t.inputs;
}

} // namespace kzm1
