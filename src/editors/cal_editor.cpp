/*
 * Runs the calibrate page. It handles speaker output trims and names for three speaker sets, input
 * trims and names, four format trims, the headroom and 0 dBFS choices, and soloing. The two trim
 * grids report marked cells and trim or name edits; each handler sends a 0x7D command through
 * link_.midi7d and keeps the value in midi7d's arrays or in Main's name strings, so that the next
 * refill shows it. The slider's s_type records what is selected and decides what the Set button
 * and the two boxes act on, and updcal shows the calibrate box or the rename box from that.
 * Calibrate mode is the kCal key's lit state and is unlocked by an access code kept in the
 * settings.
 */
#include "editors/cal_editor.h"

#include "editors/cal_model.h"
#include "editors/lbtrim.h"
#include "editors/names_editor.h"
#include "editors/setup_file_editor.h"
#include "editors/slider_cal.h"
#include "editors/trim_text.h"
#include "form/bevel_button.h"
#include "form/group_box.h"
#include "form/label.h"
#include "form/radio_button.h"
#include "form/text_field.h"
#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "foundation/list_box.h"
#include "foundation/qzkey.h"
#include "foundation/qzsr.h"
#include "foundation/unit_name.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kzm1 {

namespace {

// Command bytes sent through midi7d; 0x4D is the unit's answer that carries the input trims.
constexpr uint8_t kHeadroomCommand = 0x40;
constexpr uint8_t kZeroDbfsCommand = 0x41;
constexpr uint8_t kSpeakerSetCommand = 0x42;
constexpr uint8_t kOutputTrimCommand = 0x43;
constexpr uint8_t kOutputNameCommand = 0x45;
constexpr uint8_t kClearSoloCommand = 0x48;
constexpr uint8_t kSoloCommand = 0x49;
constexpr uint8_t kInputSelectCommand = 0x4C;
constexpr uint8_t kInputTrimsAnswer = 0x4D;
// The answer carries trim entries 0 to 12, read from message bytes 4 onward.
constexpr int kInputTrimsAnswered = 13;

// The code that unlocks calibrate mode, and its value while the setting is
// absent or empty.
constexpr char kAccessCodeKey[] = "calcode";
constexpr char kDefaultAccessCode[] = "6207";

// Input names go to the unit cut to this many characters.
constexpr int kInputNameWidth = 7;

// One entry per format kind: the key that shows its trim, the slider caption, and the event a
// click raises.
struct FormatKey {
  const char* key;
  const char* name; // as the slider box's caption names it
  const char* method;
};
// By kind 3 to 6.
constexpr std::array<FormatKey, 4> kFormatKeys{{
    {"trim_mono", "Mono trim", "trim_mono_action"},
    {"trim_51", "5.1 trim", "trim_51_action"},
    {"trim_71", "7.1 trim", "trim_71_action"},
    {"trim_lcrs", "LCRS Trim", "trim_lcrs_action"},
}};

// One entry per speaker set, indexed by main_.speakerset; `word` names the set in the rename box
// caption.
struct SpeakerSet {
  const char* word;
  // The name strings, pieces 0 to 3 of the name area; nullptr: not kept.
  std::array<QByteArray Main::*, 4> strings;
  int piecesSent;
  // Bytes of the area the program keeps: a longer area is refused.
  int keptBytes;
};
// Mini keeps two stored pieces but sends three, so its third piece goes to the unit without being
// kept.
const std::array<SpeakerSet, 3> kSets{{
    {"Main", {&Main::speak1, &Main::speak2, &Main::speak3, &Main::speak4}, 4, kNameArea},
    {"Alt", {&Main::altspeak1, &Main::altspeak2, &Main::altspeak3, &Main::altspeak4}, 4, kNameArea},
    {"Mini", {&Main::minispeak1, &Main::minispeak2, nullptr, nullptr}, 3, 2 * kNamePiece},
}};

// Anything outside 0 to 2 gives nullptr, which callers treat as "no set" and then do nothing.
const SpeakerSet* speakerSet(int32_t set) {
  return set >= 0 && set < int32_t(kSets.size()) ? &kSets[size_t(set)] : nullptr;
}

// Writes names into column 1 of a list, from row 0, skipping rows it lacks.
void copyNames(ListBox& list, const QStringList& names) {
  for (int r = 0; r < names.size() && r < list.listCount(); ++r) list.setCell(r, 1, names[r]);
}

// Rebuilt from scratch each time; an empty rows list leaves the grid empty.
void fillGrid(ListBox& grid, const QList<QStringList>& rows) {
  grid.deleteAllRows();
  for (const QStringList& row : rows) grid.addRow(row);
}

} // namespace

void CalEditor::install() {
  onAnswer(kInputTrimsAnswer, [this](const SysexMessage& m) { updintrims(m); });
  onEvent("BevelButton13_Action", [this] { BevelButton13_Action(); });
  onEvent("gbrename_Open", [this] { gbrename_Open(); });
  for (const char* open : {"lb_out_cal_open1", "lb_in_cal_open1"})
    onMethod(open, [](QObject* grid, const QVariantList&) {
      // The grids need their column count before positions can map to rows and columns.
      if (auto* g = qobject_cast<lbtrim*>(grid)) g->setcolumncount(kGridColumns);
      return QVariant();
    });
  // Events with two texts (name and trim, or the slider's end labels), and
  // the grids' trim reports (position, dB).
  const auto texts = [this](const char* method,
                            void (CalEditor::*handler)(const QString&, const QString&)) {
    onMethod(method, [this, handler](QObject*, const QVariantList& a) {
      (this->*handler)(a.value(0).toString(), a.value(1).toString());
      return QVariant();
    });
  };
  texts("lb_out_cal_markcell", &CalEditor::lb_out_cal_markcell);
  texts("lb_in_cal_markcell", &CalEditor::lb_in_cal_markcell);
  texts("s_cal_setminmax", &CalEditor::s_cal_setminmax);
  const auto gain = [this](const char* method, void (CalEditor::*handler)(int32_t, float)) {
    onMethod(method, [this, handler](QObject*, const QVariantList& a) {
      (this->*handler)(a.value(0).toInt(), a.value(1).toFloat());
      return QVariant();
    });
  };
  gain("lb_out_cal_updkzm1gain", &CalEditor::lb_out_cal_updkzm1gain);
  gain("lb_in_cal_updkzm1gain", &CalEditor::lb_in_cal_updkzm1gain);
  onEvent("lb_out_cal_updkzm1name", [this] { lb_out_cal_updkzm1name(); });
  onEvent("lb_in_cal_updkzm1name", [this] { lb_in_cal_updkzm1name(); });
  onMethod("s_cal_setvalue", [this](QObject*, const QVariantList& a) {
    s_cal_setvalue(a.value(0).toString());
    return QVariant();
  });
  onEvent("s_min_Action", [this] { s_step(-1); });
  onEvent("s_max_Action", [this] { s_step(1); });
  onIndexed("rbheadroom_Action", [this](int32_t index) { rbheadroom_Action(index); });
  onIndexed("rb0fs_Action", [this](int32_t index) { rb0fs_Action(index); });
  onIndexed("rb_speak_Action", [this](int32_t set) { rb_speak_Action(set); });
  onIndexed("spkcount_Open", [this](int32_t set) { spkcount_Open(set); });
  onIndexed("spkcount_LostFocus", [this](int32_t set) { spkcount_LostFocus(set); });
  onMethod("spkcount_KeyDown", [this](QObject* sender, const QVariantList& a) {
    spkcount_KeyDown(controlIndex(sender), a.value(0).toString());
    return QVariant(false); // the field takes every key as usual
  });
  // The keys' captions are stored, shown at their first painting.
  for (const auto& [open, caption] :
       {std::pair{"kCal_open1", "Calibrate"}, std::pair{"krename_open1", "Rename"},
        std::pair{"ksolodefeat_open1", "Clear Solo"}})
    onMethod(open, [text = caption](QObject* key, const QVariantList&) {
      // Stored directly and shown when the key first paints.
      if (auto* k = qobject_cast<qzkey*>(key)) k->caption = QString::fromLatin1(text);
      return QVariant();
    });
  onEvent("kCal_action", [this] { kCal_action(); });
  onEvent("krename_action", [this] { krename_action(); });
  onEvent("kcalset_Action", [this] { kcalset_Action(); });
  onEvent("ksolodefeat_action", [this] { ksolodefeat_action(); });
  // kFormatKeys is indexed by kind - kFirstFormat, so the kinds and the four array entries line up
  // one to one.
  for (int32_t kind = kFirstFormat; kind <= kLastFormat; ++kind)
    onEvent(kFormatKeys[size_t(kind - kFirstFormat)].method,
            [this, kind] { formatKey_action(kind); });
  // The slider writes format positions straight into inputtrim; s_cal_setvalue relies on this.
  find<slider_cal>("s_cal")->setInputTrims(link_.midi7d.inputtrim);
}

qzkey& CalEditor::key(const char* name) const { return *find<qzkey>(name); }

// The mode has no flag of its own: the key's lit state is the mode.
bool CalEditor::calibrating() const { return key("kCal").lit; }

QString CalEditor::speakerCount(int32_t set) const {
  return find<TextField>("spkcount", set)->text();
}

void CalEditor::gbrename_Open() {
  QWidget* rename = find<QWidget>("gbrename");
  const QWidget* calibrate = find<QWidget>("gbcal");
  Form& form = main_.form();
  // Kept places, not the clamped ones on screen: the window may be too small
  // for them just now.
  const QRect from = form.windowPlace(rename);
  const QRect to = form.windowPlace(calibrate);
  // The contents keep their offsets in the box: moving the box is no resize
  // of the window, so their anchors do not apply.
  std::vector<std::pair<QWidget*, QRect>> contents;
  for (QWidget* w : rename->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (form.design(w)) contents.emplace_back(w, form.windowPlace(w).translated(-from.topLeft()));
  // Example: rename box at (10,400,200,80), calibrate box at (10,100,300,150): the rename box goes
  // to (10,100,300,80), and a child at (20,410) with offset (10,10) lands at (20,110).
  form.setWindowGeometry(rename, QRect(to.left(), to.top(), to.width(), from.height()));
  for (const auto& [w, offset] : contents)
    form.setWindowGeometry(w, offset.translated(to.topLeft()));
}

void CalEditor::ksend() { files_.User2file(); }

// ---- Data.

QByteArray CalEditor::speakerNames() const {
  // Joins the set's kept strings in piece order; Mini gives two pieces and an unknown set gives
  // nothing.
  QByteArray names;
  if (const SpeakerSet* set = speakerSet(main_.speakerset))
    for (QByteArray Main::*s : set->strings)
      if (s) names += main_.*s;
  return names;
}

std::span<uint8_t> CalEditor::speakerTrims() const {
  // A view into the midi7d array of the current set, so writes through it change the kept trims.
  // The empty span for other sets serves callers as the bounds check.
  switch (main_.speakerset) {
  case 0:
    return link_.midi7d.maintrim;
  case 1:
    return link_.midi7d.alttrim;
  case 2:
    return link_.midi7d.minitrim;
  default:
    return {};
  }
}

// The order matters: the selection is cleared and the set choice is sent (0x42) before speakermax
// is re-read and the grids are refilled. The count text is clamped to ±1e9 so the conversion to
// int32_t stays in range.
void CalEditor::updcalspeak() {
  find<lbtrim>("lb_out_cal")->Clearselected();
  link_.midi7d.midistring7d(QByteArray(1, char(main_.speakerset)), kSpeakerSetCommand);
  main_.speakermax = int32_t(std::clamp(leadingNumber(speakerCount(main_.speakerset)), -1e9, 1e9));
  updcalpage();
  updcal();
}

void CalEditor::updcalpage() {
  // Input names come from input1 and input2 joined; the grid gets two rows, names then trims.
  // Format keys show inputtrim entries 9 to 12, for kinds 3 to 6.
  const InputFill inputs =
      fillInputs(main_.input1 + main_.input2, main_.inputlen, link_.midi7d.inputtrim);
  fillGrid(*find<ListBox>("lb_in_cal"), {inputs.names, inputs.trims});
  copyNames(*find<ListBox>("lb_input"), inputs.names.mid(0, kListedInputs));
  for (size_t f = 0; f < kFormatKeys.size(); ++f)
    key(kFormatKeys[f].key).setcaption(formatTrimText(link_.midi7d.inputtrim[9 + f]));

  if (!speakerSet(main_.speakerset)) return; // no set: the speaker grid stays as it is
  // The translate table places each unit channel at its grid position; lb_names and lb_lumex
  // receive the names this fill derives.
  const SpeakerFill speakers =
      fillSpeakers(speakerNames(), speakerTrims(), main_.speakermax, main_.speaktranslate);
  fillGrid(*find<ListBox>("lb_out_cal"), speakers.rows);
  copyNames(*find<ListBox>("lb_names"), speakers.channelNames);
  copyNames(*find<ListBox>("lb_lumex"), speakers.lumexNames);
}

void CalEditor::updintrims(const SysexMessage& message) {
  // Only the trims the answer holds; entry 13 is not in it.
  for (int i = 0; i < kInputTrimsAnswered; ++i)
    if (const auto b = message.byte(4 + i)) link_.midi7d.inputtrim[size_t(i)] = *b;
  // The load sequence moves on whatever the answer held.
  advanceKstate();
}

void CalEditor::rb_speak_Action(int32_t set) {
  main_.speakerset = set;
  updcalspeak();
  // In rename mode the set's rename box also opens, with the slider set to kSpeakerSet so that
  // kcalset_Action renames the set itself.
  if (!key("krename").lit) return;
  clearallsel();
  const SpeakerSet& shown = at(kSets, set);
  find<TextField>("tbcellname")->setText(find<RadioButton>("rb_speak", set)->caption());
  auto* box = find<GroupBox>("gbrename");
  box->setCaption(QStringLiteral("Rename: ") + QString::fromLatin1(shown.word) +
                  QStringLiteral(" Speaker Set "));
  box->setVisible(true);
  find<slider_cal>("s_cal")->Settype(kSpeakerSet);
}

void CalEditor::spkcount_Open(int32_t set) {
  // Setting key "speakcount<n>"; an empty value leaves the field's text as it is.
  const QByteArray count = config::getstring("speakcount" + QByteArray::number(set));
  if (!count.isEmpty()) find<TextField>("spkcount", set)->setText(fromBytes(count));
}

void CalEditor::spkcount_KeyDown(int32_t set, const QString& key) {
  // Only Return (character 13) commits the count.
  if (key.isEmpty() || key.front() != QChar(13)) return; // Return only
  spkcount_LostFocus(set);
}

void CalEditor::spkcount_LostFocus(int32_t set) {
  // Stored first, so that the recount in updcalspeak and the next Open both read the new text.
  config::putstring("speakcount" + QByteArray::number(set), toBytes(speakerCount(set)));
  updcalspeak();
}

// ---- Selection, trims and names.

void CalEditor::lb_out_cal_markcell(const QString& name, const QString& gain) {
  // In calibrate mode, marking a speaker solos it. The grid position is turned into the unit
  // channel through revspeaktranslate, and the Clear Solo key lights.
  if (calibrating()) {
    const int32_t position = find<lbtrim>("lb_out_cal")->position();
    const int32_t channel = unitChannel(position, main_.revspeaktranslate);
    link_.midi7d.midistring7d(QByteArray(1, char(channel)), kSoloCommand);
    key("ksolodefeat").setlit(true);
  }
  setcaltype(kSpeaker, name, gain);
}

void CalEditor::lb_in_cal_markcell(const QString& name, const QString& gain) {
  setcaltype(kInput, name, gain);
  // The marked input's column goes out as 0x4C after the caption and slider are set.
  link_.midi7d.midistring7d(QByteArray(1, char(find<lbtrim>("lb_in_cal")->mcol)),
                            kInputSelectCommand);
}

void CalEditor::s_cal_setvalue(const QString& text) {
  find<Label>("t_cal")->setText(text);
  const int32_t type = find<slider_cal>("s_cal")->s_type;
  // Grid items need a marked cell; without one, the calibrate box's caption asks for one and
  // nothing is sent.
  if (type == kSpeaker || type == kInput) {
    lbtrim& grid = *find<lbtrim>(type == kSpeaker ? "lb_out_cal" : "lb_in_cal");
    if (grid.mcol < 0) {
      find<GroupBox>("gbcal")->setCaption(type == kSpeaker ? QStringLiteral("Select Speaker First")
                                                           : QStringLiteral("Select Input First"));
      return;
    }
    // A speaker the set has no trim for (Mini channels from 13) keeps its
    // cell empty.
    if (type == kSpeaker &&
        unitChannel(grid.position(), main_.revspeaktranslate) >= int32_t(speakerTrims().size()))
      return;
    grid.updgain(text);
  } else if (isFormat(type)) {
    // The slider has stored the position in the input trims already.
    key(kFormatKeys[size_t(type - kFirstFormat)].key).setcaption(text);
    link_.midi7d.send_input_trims();
  }
}

void CalEditor::s_cal_setminmax(const QString& minText, const QString& maxText) {
  find<BevelButton>("s_min")->setText(minText);
  find<BevelButton>("s_max")->setText(maxText);
}

void CalEditor::lb_out_cal_updkzm1gain(int32_t position, float dB) {
  const int32_t channel = unitChannel(position, main_.revspeaktranslate);
  const std::span<uint8_t> trims = speakerTrims();
  // Checked against the current set's trim span, so a channel the set has no trim for changes
  // nothing.
  if (channel < 0 || channel >= int32_t(trims.size())) return; // neither sent nor kept
  // Sent first (set, channel, position) and then kept; the position is clamped to 0 to 255 before
  // it becomes a byte.
  const auto index = uint8_t(std::clamp(trimPosition(kSpeaker, dB), 0, 255));
  QByteArray payload;
  payload += char(main_.speakerset);
  payload += char(channel);
  payload += char(index);
  send("Set Output Trim", payload, kOutputTrimCommand);
  trims[size_t(channel)] = index;
}

void CalEditor::lb_in_cal_updkzm1gain(int32_t position, float dB) {
  // Kept as rounded dB plus 10: -3.4 dB gives 7 and 2.6 dB gives 13. All input trims are then sent
  // together.
  at(link_.midi7d.inputtrim, position) = uint8_t(int(std::lround(dB)) + 10);
  link_.midi7d.send_input_trims();
}

bool CalEditor::cellShown(int32_t position) const {
  const lbtrim& grid = *find<lbtrim>("lb_out_cal");
  // Position p's name row is 2 * (p / kGridColumns), with its trim row below it; the cell is shown
  // only if that row exists and p is within the counted speakers.
  return position < main_.speakermax && position / kGridColumns * 2 < grid.listCount();
}

QList<QByteArray> CalEditor::speakerRenameNames(int32_t editedPosition,
                                                const QString& editedText) const {
  const lbtrim& grid = *find<lbtrim>("lb_out_cal");
  QByteArray stored = speakerNames();
  QList<QByteArray> names;
  // At most kMaxSpeakers names, one stored name read per channel in channel order.
  const int32_t count = std::min(main_.speakermax, kMaxSpeakers);
  for (int32_t channel = 0; channel < count; ++channel) {
    const QByteArray storedName = qzsr::splitzero(stored);
    const int32_t p = gridPosition(channel, main_.speaktranslate);
    const int row = p / kGridColumns * 2;
    // A cell the fill shows, or one the user named; the set's stored name
    // for a counted speaker whose cell is not shown.
    QString text;
    // The order of preference is the edited text, then the grid cell, then the stored name, and
    // the last only for a cell the grid does not show. An edited empty text stays empty.
    if (p == editedPosition)
      text = editedText;
    else if (row < grid.listCount())
      text = grid.cell(row, p % kGridColumns);
    if (text.isEmpty() && !cellShown(p) && p != editedPosition) text = fromBytes(storedName);
    names << unitName(text);
  }
  return names;
}

void CalEditor::lb_out_cal_updkzm1name() {
  const SpeakerSet* set = speakerSet(main_.speakerset);
  if (!set) return;
  // No edited cell: every name comes from the grid or the store.
  const QByteArray area = nameArea(speakerRenameNames());
  link_.midi7d.cmdstring = "Set Output Name";
  // Each piece is sent with its byte offset, k * kNamePiece, after the set number; a piece is kept
  // only where the set has a string for it.
  for (int k = 0; k < set->piecesSent; ++k) {
    const QByteArray piece = namePiece(area, k);
    if (QByteArray Main::*kept = set->strings[size_t(k)]) main_.*kept = piece;
    link_.midi7d.midistring7d(char(main_.speakerset) + QByteArray(1, char(k * kNamePiece)) + piece,
                              kOutputNameCommand);
  }
}

void CalEditor::lb_in_cal_updkzm1name() { names_.send_input_names(); }

void CalEditor::s_step(int delta) {
  slider_cal& slider = *find<slider_cal>("s_cal");
  // One step down or up from the buttons showing the slider's end labels.
  slider.setValue(slider.value() + delta);
}

void CalEditor::rbheadroom_Action(int32_t index) {
  // Stored, then sent as the index byte; 1161 does the same for 0 dBFS.
  main_.headroom = index;
  link_.midi7d.midistring7d(QByteArray(1, char(index)), kHeadroomCommand);
}

void CalEditor::rb0fs_Action(int32_t index) {
  main_.f0dbfs = index;
  link_.midi7d.midistring7d(QByteArray(1, char(index)), kZeroDbfsCommand);
}

void CalEditor::ksolodefeat_action() {
  key("ksolodefeat").setlit(false);
  // The clear-solo command carries no data bytes.
  link_.midi7d.cmd7d(kClearSoloCommand);
  updcal();
}

// ---- Modes.

void CalEditor::kCal_action() {
  qzkey& cal = key("kCal");
  QByteArray code = config::getstring(kAccessCodeKey);
  // An empty or absent setting falls back to the built-in code.
  if (code.isEmpty()) code = kDefaultAccessCode;
  if (find<TextField>("tpass")->text() != fromBytes(code)) {
    const bool wasCalibrating = cal.lit;
    dialogs::messageBox(QStringLiteral("Enter Pass Word from KZM-1 Reference Manual"));
    // Wrong code: the key goes dark, and the boxes are refreshed only if calibrate mode was
    // actually left.
    cal.setlit(false);
    // Calibrate mode is off: its slider box goes and the field empties.
    if (wasCalibrating) updcal();
    return;
  }
  // Calibrate and rename modes exclude each other; leaving calibrate also drops every selection.
  cal.Togglelit();
  key("krename").setlit(false);
  if (!cal.lit) clearallsel();
  updcal();
}

void CalEditor::krename_action() {
  // The selection is kept, so the rename box can open on the item already marked.
  key("krename").Togglelit();
  key("kCal").setlit(false);
  updcal();
}

void CalEditor::kcalset_Action() {
  const QString text = find<TextField>("tbcellname")->text();
  switch (find<slider_cal>("s_cal")->s_type) {
  case kSpeaker: {
    lbtrim& grid = *find<lbtrim>("lb_out_cal");
    const SpeakerSet* set = speakerSet(main_.speakerset);
    if (grid.mcol < 0 || !set) return;
    // The whole name area, with the edited name in place, must fit the set's kept bytes; otherwise
    // nothing changes.
    if (nameArea(speakerRenameNames(grid.position(), text)).size() > set->keptBytes) {
      dialogs::messageBox(QStringLiteral("Names too long for the KZM-1"));
      return;
    }
    grid.updname(text);
    break;
  }
  case kInput: {
    lbtrim& grid = *find<lbtrim>("lb_in_cal");
    if (grid.mcol < 0) return;
    ListBox& inputs = *find<ListBox>("lb_input");
    // lb_input may list fewer rows than the grid has inputs, so only rows it has are written.
    if (grid.mcol < inputs.listCount()) inputs.setCell(grid.mcol, 1, text);
    // The strings the next fill reads hold what the unit is sent.
    replaceInputName(main_.input1, main_.input2, grid.mcol, unitName(text, kInputNameWidth));
    grid.updname(text);
    break;
  }
  case kSpeakerSet: {
    if (!speakerSet(main_.speakerset)) return;
    find<RadioButton>("rb_speak", main_.speakerset)->setCaption(text);
    ListBox& outputs = *find<ListBox>("lb_output");
    if (main_.speakerset < outputs.listCount()) outputs.setCell(main_.speakerset, 1, text);
    names_.send_output_names();
    break;
  }
  default:
    break;
  }
}

void CalEditor::formatKey_action(int32_t kind) {
  // Format keys select only in calibrate mode; the pressed key becomes the only lit one.
  if (!calibrating()) return;
  clearallsel();
  const FormatKey& format = kFormatKeys[size_t(kind - kFirstFormat)];
  qzkey& pressed = key(format.key);
  pressed.setlit(true);
  setcaltype(kind, QString::fromLatin1(format.name), pressed.caption);
}

void CalEditor::setcaltype(int32_t type, const QString& name, const QString& gain) {
  slider_cal& slider = *find<slider_cal>("s_cal");
  slider.Settype(type);
  if (type == kSpeaker || type == kInput) {
    // Marking in one grid unmarks the other: kSpeaker clears the input grid and kInput clears the
    // output grid, along with every format key.
    find<lbtrim>(type == kSpeaker ? "lb_in_cal" : "lb_out_cal")->Clearselected();
    for (const FormatKey& f : kFormatKeys) key(f.key).setlit(false);
    const QString item =
        type == kSpeaker ? QStringLiteral("' Output ") : QStringLiteral("' Input ");
    find<GroupBox>("gbcal")->setCaption(QStringLiteral("Calibrate: '") + name + item);
    find<GroupBox>("gbrename")->setCaption(QStringLiteral("Rename: '") + name + item);
  } else if (isFormat(type)) {
    find<GroupBox>("gbcal")->setCaption(QStringLiteral("Calibrate: ") + name);
  }
  // A blank trim cell moves nothing: the slider's 0 dB would go out over the
  // item's real trim.
  if (!gain.trimmed().isEmpty()) slider.updvalue(gain);
  find<TextField>("tbcellname")->setText(name);
  updcal();
}

bool CalEditor::itemSelected() const {
  // The slider's kind says what the boxes act on.
  const int32_t kind = find<slider_cal>("s_cal")->s_type;
  switch (kind) {
  case kSpeaker:
    return find<lbtrim>("lb_out_cal")->mcol >= 0;
  case kInput:
    return find<lbtrim>("lb_in_cal")->mcol >= 0;
  case kSpeakerSet:
    return true;
  default:
    // A format kind counts as selected only while its key is lit; any other kind counts as nothing
    // selected.
    return isFormat(kind) && key(kFormatKeys[size_t(kind - kFirstFormat)].key).lit;
  }
}

void CalEditor::updcal() {
  const bool selected = itemSelected();
  const bool calibrate = calibrating();
  find<QWidget>("gbcal")->setVisible(selected && calibrate);
  find<QWidget>("gbrename")->setVisible(selected && key("krename").lit);
  // Leaving calibrate mode empties the password field, so re-entering needs the code typed again.
  if (!calibrate) find<TextField>("tpass")->clear();
}

void CalEditor::clearallsel() {
  find<lbtrim>("lb_out_cal")->Clearselected();
  find<lbtrim>("lb_in_cal")->Clearselected();
  for (const FormatKey& f : kFormatKeys) key(f.key).setlit(false);
}

} // namespace kzm1
