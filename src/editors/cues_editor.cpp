/*
 * Keeps the cue routing page in step with the unit. The routing is six bytes, one per key row, and
 * each byte holds six column bits that are packed from or unpacked into the page's lit keys.
 * Showing the page relabels and places the keys, then asks the unit for its routing; the answer
 * lights the keys and, during a read, moves the read state on. Each key press and each preset
 * recall sends all six bytes. main_.s_cues holds what the keys show; main_.cueroute holds the last
 * bytes received or packed.
 */
#include "editors/cues_editor.h"

#include "editors/cuesbox.h"
#include "editors/preset_value.h"
#include "form/check_box.h"
#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "link/sysex_message.h"

#include <algorithm>

namespace kzm1 {

namespace {

constexpr int kRouting = 6;
constexpr int kColumns = 6;
// There are six column bits; a stored preset byte above this value sets a bit that no key shows,
// and such a preset is refused.
constexpr uint8_t kKeyBits = 0x3F;
// The routing: asked for with 0x31, answered with 0x44, sent with 0x32.
constexpr uint8_t kRoutingRequest = 0x31;
constexpr uint8_t kRoutingAnswer = 0x44;
constexpr uint8_t kRoutingCommand = 0x32;
// The column that carries cue input 3.
constexpr int kCue3Column = 3;

// Column 1 of a list row, empty for a row the list lacks (a set-up file may
// have left fewer rows than the page names).
QString nameIn(const qzlistbox& list, int row) {
  return row < list.listCount() ? list.cell(row, 1) : QString();
}

} // namespace

QByteArray routingBytes(const CueKeys& lit) {
  QByteArray bytes(kRouting, '\0');
  for (int r = 0; r < kRouting; ++r) {
    uint8_t b = 0;
    // Walking from column 5 down puts column 0 in bit 0: a row lit at columns 0 and 3 packs to
    // 0x09.
    for (int c = kColumns - 1; c >= 0; --c) b = uint8_t(b << 1 | (lit[r][c] ? 1 : 0));
    bytes[r] = char(b);
  }
  return bytes;
}

CueKeys routingKeys(const QByteArray& routing) {
  CueKeys lit{};
  for (int r = 0; r < kRouting && r < routing.size(); ++r)
    for (int c = 0; c < kColumns; ++c) lit[r][c] = (uint8_t(routing[r]) >> c) & 1;
  return lit;
}

std::optional<QByteArray> cuePreset(const QByteArray& stored) {
  std::optional<QByteArray> routing = presetBytes(stored, kRouting);
  // One byte with bits above the six columns rejects the whole preset, so the caller recalls
  // nothing.
  if (routing &&
      std::any_of(routing->begin(), routing->end(), [](char b) { return uint8_t(b) > kKeyBits; }))
    return std::nullopt;
  return routing;
}

QStringList cueOutputs(int32_t vortaflag) {
  QStringList rows{"SLS", "Cue 1", "Cue 2"};
  // Cue 3 is listed only when vortaflag is 0, so the list has either five rows or four.
  if (vortaflag == 0) rows << QStringLiteral("Cue 3");
  rows << QStringLiteral("H/P");
  return rows;
}

void CuesEditor::install() {
  // The unit's routing moves a running read on; a recalled preset does not.
  onAnswer(kRoutingAnswer, [this](const SysexMessage& m) {
    // A payload that is not six bytes long is ignored, and so it never advances the read.
    if (s2cues(m.payload()) && main_.kstate > 2) advanceKstate();
  });
  for (int r = 0; r < kRouting; ++r)
    onIndexed((QByteArray(kRows[r]) + "_action").constData(),
              [this, r](int32_t column) { press(r, column); });
  onIndexed("kcues_action", [this](int32_t slot) { kcues_action(slot); });
  onIndexed("kcues_rightclick", [this](int32_t slot) { kcues_rightclick(slot); });
}

void CuesEditor::shown() {
  Setcuenames();
  // The routing is only requested here; the keys change when the 0x44 answer arrives.
  link_.midi7d.cmd7d(kRoutingRequest);
}

void CuesEditor::ksend() { sendRouting(main_.s_cues); }

// The page's sends keep whatever send label the link holds.
void CuesEditor::sendRouting(const QByteArray& routing) {
  link_.midi7d.midistring7d(routing, kRoutingCommand);
}

qzkey& CuesEditor::key(const char* row, int member) const { return *find<qzkey>(row, member); }

void CuesEditor::initlbcues() {
  qzlistbox& l = *find<qzlistbox>("lb_cues");
  l.deleteAllRows();
  l.setHeading(0, QStringLiteral("Output"));
  l.setHeading(1, QStringLiteral("Name (7 Char)"));
  for (const QString& r : cueOutputs(main_.vortaflag)) l.addRow(QStringList{r, r});
}

void CuesEditor::Setcuenames() {
  const qzlistbox& cues = *find<qzlistbox>("lb_cues");
  const qzlistbox& qin = *find<qzlistbox>("lb_qin");
  const qzlistbox& input = *find<qzlistbox>("lb_input");
  Form& form = main_.form();
  // The labels stand 50 apart from a top of 110, the same tops the key rows get below.
  for (int r = 0; r < 5; ++r) form.setTop(find<qzkey>("ql", r), 110 + 50 * r);
  for (int r = 0; r < 4; ++r) find<qzkey>("ql", r)->setcaption(nameIn(cues, r));
  // The fifth label is renamed only when lb_cues has the Cue 3 row; otherwise it keeps its
  // previous caption.
  if (cues.listCount() == 5) find<qzkey>("ql", 4)->setcaption(nameIn(cues, 4));
  for (int c = 0; c < kColumns; ++c) {
    form.setTop(&key("slsin", c), 60);
    for (int r = 0; r < 5; ++r)
      form.setTop(&key(kRows[r], c), 110 + 50 * r); // level with its row label
  }
  Setcuename(QStringLiteral("Link"), 0);
  // Columns 1 to 3 take their captions from the cue input names in lb_qin; columns 0, 4 and 5 have
  // fixed captions.
  for (int i = 0; i < 3; ++i) Setcuename(nameIn(qin, i), i + 1);
  Setcuename(QStringLiteral("T/B 1"), 4);
  Setcuename(QStringLiteral("T/B 2"), 5);
  for (int c = 0; c < kColumns; ++c) key("slsin", c).setcaption(nameIn(input, c));
}

void CuesEditor::Setcuename(const QString& caption, int column) {
  for (int r = 0; r < 5; ++r) key(kRows[r], column).setcaption(caption);
}

void CuesEditor::Setcues() {
  CueKeys lit{};
  for (int r = 0; r < kRouting; ++r)
    for (int c = 0; c < kColumns; ++c) lit[r][c] = key(kRows[r], c).lit;
  main_.s_cues = main_.cueroute = routingBytes(lit);
}

bool CuesEditor::s2cues(const QByteArray& routing) {
  if (routing.size() != kRouting) return false;
  // cueroute keeps the bytes as they came; the page's own routing is what
  // the keys can show.
  main_.cueroute = routing;
  const CueKeys lit = routingKeys(routing);
  for (int r = 0; r < kRouting; ++r)
    for (int c = 0; c < kColumns; ++c) key(kRows[r], c).setlit(lit[r][c]);
  // Repacking drops any bits above the six columns, so s_cues can differ from cueroute.
  main_.s_cues = routingBytes(lit);
  return true;
}

void CuesEditor::press(int row, int column) {
  qzkey& k = key(at(kRows, row), column);
  // With 2x7.1 inputs checked, column 3 in the first kRefusingRows rows is forced off instead of
  // toggled.
  if (row < kRefusingRows && column == kCue3Column && find<CheckBox>("cb2x71")->value()) {
    k.setlit(false);
    dialogs::messageBox(QStringLiteral("No Cue 3 input When configured for 2x7.1 inputs"));
  } else {
    k.Togglelit();
  }
  Setcues();
  // Every press sends all six bytes, not just the row that changed.
  sendRouting(main_.s_cues);
}

void CuesEditor::kcues_action(int32_t slot) {
  const std::optional<QByteArray> routing =
      recallPreset(main_, "kcues", slot, cuePreset(config::getstring(presetKey("cues", slot))));
  if (!routing) return;
  s2cues(*routing);
  sendRouting(*routing);
}

void CuesEditor::kcues_rightclick(int32_t slot) {
  cuesbox box(nameDialogOwner_, &main_);
  box.setfauto(0, slot, key("kcues", slot).caption);
  dialogs::execDialog(box);
}

void CuesEditor::Updcueskey(int32_t slot, const QString& name) {
  key("kcues", slot).setcaption(name);
  // The slot stores the routing the keys show now, together with its new caption.
  storePreset("cues", "cuelabel", slot, main_.s_cues, name);
}

} // namespace kzm1
