#include "editors/cal_editor.h"

#include "editors/lbtrim.h"
#include "editors/setup_file_editor.h"
#include "editors/slider_cal.h"
#include "editors/trim_text.h"
#include "form/text_field.h"
#include "foundation/bytes.h"
#include "foundation/error_policy.h"
#include "foundation/list_box.h"
#include "foundation/qzkey.h"
#include "foundation/qzsr.h"

#include <algorithm>

namespace kzm1 {

namespace {

constexpr uint8_t kSpeakerSetCommand = 0x42;
constexpr uint8_t kInputTrimsAnswer = 0x4D;
constexpr int kInputTrimsAnswered = 13;

// A speaker trim index as dB: index = dB x 2 + 8.
QString speakerTrim(uint8_t index) { return dBText((int(index) - 8) / 2.0); }

// Rows of a grid: emptied, or two more.
void clearGrid(ListBox* grid) {
  if (grid) grid->deleteAllRows();
}
void addRowPair(ListBox* grid) {
  if (!grid) return;
  grid->addRow();
  grid->addRow();
}
void setCell(ListBox* grid, int row, int column, const QString& text) {
  if (grid) grid->setCell(row, column, text);
}

} // namespace

void CalEditor::install() {
  onAnswer(kInputTrimsAnswer, [this](const SysexMessage& m) { updintrims(m); });
  onEvent("BevelButton13_Action", [this] { BevelButton13_Action(); });
  onEvent("gbrename_Open", [this] { gbrename_Open(); });
  find<slider_cal>("s_cal")->setInputTrims(link_.midi7d.inputtrim);
}

QString CalEditor::speakerCount(int32_t set) const {
  return find<TextField>("spkcount", set)->text();
}

void CalEditor::gbrename_Open() {
  QWidget* rename = find<QWidget>("gbrename");
  const QWidget* calibrate = find<QWidget>("gbcal");
  Form& form = main_.form();
  const QRect from = form.windowGeometry(rename);
  const QRect to = form.windowGeometry(calibrate);
  // The contents keep their offsets in the box: moving the box is no resize
  // of the window, so their anchors do not apply.
  std::vector<std::pair<QWidget*, QRect>> contents;
  for (QWidget* w : rename->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (form.design(w))
      contents.emplace_back(w, form.windowGeometry(w).translated(-from.topLeft()));
  form.setWindowGeometry(rename, QRect(to.left(), to.top(), to.width(), from.height()));
  for (const auto& [w, offset] : contents)
    form.setWindowGeometry(w, offset.translated(to.topLeft()));
}

void CalEditor::ksend() { files_.User2file(); }

void CalEditor::updcalspeak() {
  find<lbtrim>("lb_out_cal")->Clearselected();
  link_.midi7d.midistring7d(QByteArray(1, char(main_.speakerset)), kSpeakerSetCommand);
  main_.speakermax = int32_t(std::clamp(leadingNumber(speakerCount(main_.speakerset)), -1e9, 1e9));
  updcalpage();
  updcal();
}

void CalEditor::updcalpage() {
  const auto& inputtrim = link_.midi7d.inputtrim;
  ListBox* inGrid = find<ListBox>("lb_in_cal");
  ListBox* outGrid = find<ListBox>("lb_out_cal");
  ListBox* input = find<ListBox>("lb_input");

  QByteArray rest = main_.input1 + main_.input2;
  const int inputs = main_.inputlen > 6 ? 8 : 6;
  clearGrid(inGrid);
  addRowPair(inGrid);
  for (int i = 0; i < inputs; ++i) {
    const QString name = fromBytes(qzsr::splitzero(rest));
    if (i < 6 && input) input->setCell(i, 1, name);
    setCell(inGrid, 0, i, name);
    setCell(inGrid, 1, i, dBText(int(inputtrim[size_t(i)]) - 10));
  }
  const char* formatKeys[4] = {"trim_mono", "trim_51", "trim_71", "trim_lcrs"};
  for (int f = 0; f < 4; ++f)
    if (qzkey* key = find<qzkey>(formatKeys[f])) {
      // The position V means -V/2 dB; -V is taken as a signed byte.
      const int8_t negated = int8_t(uint8_t(-int(inputtrim[size_t(9 + f)])));
      key->setcaption(dBText(negated / 2.0));
    }

  QByteArray names;
  const uint8_t* trims = nullptr;
  size_t trimCount = 0;
  switch (main_.speakerset) {
  case 0:
    names = main_.speak1 + main_.speak2 + main_.speak3 + main_.speak4;
    trims = link_.midi7d.maintrim.data();
    trimCount = link_.midi7d.maintrim.size();
    break;
  case 1:
    names = main_.altspeak1 + main_.altspeak2 + main_.altspeak3 + main_.altspeak4;
    trims = link_.midi7d.alttrim.data();
    trimCount = link_.midi7d.alttrim.size();
    break;
  case 2:
    names = main_.minispeak1 + main_.minispeak2;
    trims = link_.midi7d.minitrim.data();
    trimCount = link_.midi7d.minitrim.size();
    break;
  default:
    return;
  }
  const auto trim = [&](int speaker) {
    if (speaker < 0 || size_t(speaker) >= trimCount)
      throw std::out_of_range("no trim for speaker " + std::to_string(speaker + 1));
    return trims[speaker];
  };

  ListBox* names8 = find<ListBox>("lb_names");
  clearGrid(outGrid);
  addRowPair(outGrid);
  for (int c = 0; c < 8; ++c) {
    const int p = at(main_.speaktranslate, c);
    const QString name = fromBytes(qzsr::splitzero(names));
    if (names8) names8->setCell(c, 1, name);
    if (p < main_.speakermax) {
      setCell(outGrid, 0, p, name);
      if (!name.isEmpty() && outGrid) setCell(outGrid, 1, p, speakerTrim(trim(c)));
    }
  }
  ListBox* lumex = find<ListBox>("lb_lumex");
  for (int q = 1; q <= 3 && !names.isEmpty() && main_.speakermax > 8 * q; ++q) {
    addRowPair(outGrid);
    for (int k = 0; k < 8 && k < main_.speakermax - 8 * q; ++k) {
      const QString name = fromBytes(qzsr::splitzero(names));
      setCell(outGrid, 2 * q, k, name);
      if (q == 1 && lumex) lumex->setCell(k, 1, name);
      if (!name.isEmpty() && outGrid) setCell(outGrid, 2 * q + 1, k, speakerTrim(trim(8 * q + k)));
    }
  }
}

bool CalEditor::itemSelected() const {
  // The slider's kind says what the boxes act on.
  static constexpr const char* kFormatKeys[4] = {"trim_mono", "trim_51", "trim_71", "trim_lcrs"};
  const int32_t kind = find<slider_cal>("s_cal")->s_type;
  switch (kind) {
  case 0:
    return find<lbtrim>("lb_out_cal")->mcol >= 0;
  case 1:
    return find<lbtrim>("lb_in_cal")->mcol >= 0;
  case 2:
    return true;
  case 3:
  case 4:
  case 5:
  case 6:
    return find<qzkey>(kFormatKeys[kind - 3])->lit;
  default:
    return false;
  }
}

void CalEditor::updcal() {
  const bool selected = itemSelected();
  const bool calibrating = find<qzkey>("kCal")->lit;
  find<QWidget>("gbcal")->setVisible(selected && calibrating);
  find<QWidget>("gbrename")->setVisible(selected && find<qzkey>("krename")->lit);
  if (!calibrating) find<TextField>("tpass")->clear();
}

void CalEditor::updintrims(const SysexMessage& message) {
  // Only the trims the answer holds; entry 13 is not in it.
  for (int i = 0; i < kInputTrimsAnswered; ++i)
    if (const auto b = message.byte(4 + i)) link_.midi7d.inputtrim[size_t(i)] = *b;
  advanceKstate();
}

} // namespace kzm1
