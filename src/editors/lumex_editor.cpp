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
constexpr uint8_t kSetupRequest = 0x2D;
constexpr int kOutputs = LumexEditor::kOutputs;
// The configurations the pop-up offers: 0 "Off" to 3 "5.1/7.1/9.1.2".
constexpr uint8_t kLastConfig = 3;
// The link of outputs 5 and 6 that extends the surround bass.
constexpr uint8_t kBassExtension = 1;
// The rear switch mutes and unmutes outputs 5 and 6 (rows 4 and 5).
constexpr int kRearRows[] = {4, 5};

// The speaker-format codes, which index the mode keys, and their captions.
struct Format {
  int code;
  const char* caption;
};
constexpr Format kFormats[] = {{2, "Stereo"}, {5, "5.1"}, {6, "7.1"}, {9, "Atmos"}};

// Column 1 of lb_lumex by configuration 1, 2 and 3; rows 4 and 5 of
// configurations 2 and 3 follow the link of outputs 5 and 6.
const std::array<std::array<const char*, kOutputs>, 3> kRowNames{{
    {"Lumex-1", "Lumex-2", "Lumex-3", "Lumex-4", "Lumex-5", "Lumex-6", "Lumex-7", "Lumex-8"},
    {"L Top F", "R Top F", "L Top B", "R Top B", "Ls", "Rs", "L Back", "R Back"},
    {"Ls Front", "Rs Front", "L Top", "R Top", "Ls", "Rs", "L Back", "R Back"},
}};
const std::array<const char*, 2> kBassXNames{"LBassX", "RBassX"};

// The list as it opens: headings, then per row output, name, trim.
constexpr const char* kHeadings[] = {"Lumexl", "Name", "Trim", "Mute"};
constexpr const char* kOutputNames[kOutputs] = {"Lumex 1", "Lumex 2", "Lumex 3 ", "Lumex 4",
                                                "Lumex 5", "Lumex 6", "Lumex 7",  "Lumex 8"};
constexpr const char* kDefaultNames[kOutputs] = {"Main-9",  "Main 10", "Main 11", "Main 12",
                                                 "Main-13", "Main-14", "Main-15", "Main-16"};
constexpr const char* kDefaultTrim = "0dB";
constexpr int kDottedGrid = 2;

} // namespace

LumexEditor::~LumexEditor() { delete chooser_.data(); }

void LumexEditor::install() {
  onAnswer(kSetupRequest, [this](const SysexMessage& m) { Updlumexsu(m); });
  onEvent("lumex_Action", [this] { lumex_Action(); });
  onEvent("lb_lumex_Open", [this] { lb_lumex_Open(); });
  onMethod("lb_lumex_CellClick", [this](QObject*, const QVariantList& args) {
    return QVariant(lb_lumex_CellClick(args.value(0).toInt(), args.value(1).toInt()));
  });
  onMethod("klumexfmt_open1", [](QObject* sender, const QVariantList&) {
    if (auto* key = qobject_cast<qzkey*>(sender))
      for (const Format& f : kFormats)
        if (f.code == controlIndex(key)) key->setcaption(QString::fromLatin1(f.caption));
    return QVariant();
  });
  onMethod("klumexfmt_action", [this](QObject* sender, const QVariantList&) {
    if (sender) klumexfmt_action(controlIndex(sender));
    return QVariant();
  });
  onEvent("klumexsw_open1",
          [this] { find<qzkey>("klumexsw")->setcaption(QStringLiteral("RearSW")); });
  onEvent("klumexsw_action", [this] { klumexsw_action(*find<qzkey>("klumexsw")); });
  onEvent("pulumex_Change", [this] { pulumex_Change(); });
  onEvent("krearsw_action", [this] { krearsw_action(); });
  onEvent("BevelButton10_Action", [this] { BevelButton10_Action(); });
}

ListBox& LumexEditor::list() const { return *find<ListBox>("lb_lumex"); }

// Before the list opens it has no rows, and no output counts as muted.
bool LumexEditor::muted(int output) const {
  const ListBox& l = list();
  return output < l.listCount() && l.cellCheck(output, kMuteColumn);
}

void LumexEditor::setMuted(int output, bool on) {
  ListBox& l = list();
  if (output < l.listCount()) l.setCellCheck(output, kMuteColumn, on);
}

void LumexEditor::Updlumexsu(const SysexMessage& message) {
  // The five fields from offset 4; a short answer is refused whole.
  std::array<uint8_t, 5> p{};
  for (size_t i = 0; i < p.size(); ++i) {
    const std::optional<uint8_t> b = message.byte(4 + int(i));
    if (!b) return;
    p[i] = *b;
  }
  // Only values that can go back out in a 0x2F payload, and a configuration
  // the pop-up has, are taken.
  if (p[0] >= 0x80 || p[2] >= 0x80 || p[1] > kLastConfig) return;
  const UpdateGuard filling(main_.lumexupdate);
  main_.elumex = p[0];
  main_.flumex = p[1];
  main_.speakformat = p[2];
  // A box is ticked (muted) where its output's bit is clear.
  for (int i = 0; i < 4; ++i) {
    setMuted(i, !((p[3] >> i) & 1));
    setMuted(4 + i, !((p[4] >> i) & 1));
  }
  Setlumex();
}

void LumexEditor::Setlumex() {
  for (const Format& f : kFormats)
    find<qzkey>("klumexfmt", f.code)->setlit(main_.speakformat == f.code);
  const bool extension = main_.elumex == kBassExtension;
  find<qzkey>("krearsw")->setcaption(extension ? QStringLiteral("Surround Bass Extension")
                                               : QStringLiteral("Normal"));
  qzkey* rearsw = find<qzkey>("klumexsw");
  rearsw->setlit(extension && !muted(kRearRows[0]));
  rearsw->setVisible(extension);
  // A configuration the pop-up lacks leaves it as it is.
  PopupMenu* config = find<PopupMenu>("pulumex");
  if (main_.flumex < config->listCount() && config->listIndex() != main_.flumex)
    config->setListIndex(main_.flumex);
  if (main_.flumex < 1 || main_.flumex > kLastConfig) return;
  ListBox& l = list();
  const auto& names = kRowNames[main_.flumex - 1];
  for (int r = 0; r < kOutputs && r < l.listCount(); ++r) {
    const bool bassX = main_.flumex > 1 && (r == 4 || r == 5) && main_.elumex != 0;
    l.setCell(r, kNameColumn, QString::fromLatin1(bassX ? kBassXNames[r - 4] : names[r]));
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

void LumexEditor::lb_lumex_Open() {
  ListBox& l = list();
  l.setColumnCount(4);
  l.setHasHeading(true);
  for (int c = 0; c < 4; ++c) l.setHeading(c, QString::fromLatin1(kHeadings[c]));
  l.setGridLinesHorizontal(kDottedGrid);
  l.setGridLinesVertical(kDottedGrid);
  l.setColumnType(kNameColumn, ListBox::ColumnType::Editable);
  l.setColumnType(kMuteColumn, ListBox::ColumnType::CheckBox);
  l.deleteAllRows();
  for (int r = 0; r < kOutputs; ++r) {
    l.addRow(QStringList{QString::fromLatin1(kOutputNames[r]),
                         QString::fromLatin1(kDefaultNames[r]), QString::fromLatin1(kDefaultTrim)});
    l.setCellCheck(r, kMuteColumn, false);
  }
}

bool LumexEditor::lb_lumex_CellClick(int32_t row, int32_t column) {
  if (column == kTrimColumn) {
    wpopup& c = chooser();
    main_.lumex_row = row;
    c.Show(list().cell(row, kTrimColumn));
  } else if (column == kMuteColumn) {
    // The list toggles the box after this; the tick sends the new state.
    main_.lumexdcmd = 2;
  }
  return false;
}

void LumexEditor::klumexfmt_action(int32_t format) {
  main_.speakformat = uint8_t(format);
  Setlumex();
  main_.lumexdcmd = 2;
}

void LumexEditor::klumexsw_action(const qzkey& key) {
  // The key's light stays until the next Setlumex.
  for (int row : kRearRows) setMuted(row, key.lit);
  main_.lumexdcmd = 2;
}

void LumexEditor::pulumex_Change() {
  // Only the user's pick: Setlumex selecting the unit's configuration sends
  // nothing back.
  const PopupMenu* config = find<PopupMenu>("pulumex");
  if (!config->userChoice() || config->listIndex() < 0) return;
  main_.flumex = uint8_t(config->listIndex());
  main_.lumexdcmd = 2;
}

void LumexEditor::krearsw_action() {
  main_.elumex = uint8_t((main_.elumex + 1) & 1);
  main_.lumexdcmd = 2;
}

void LumexEditor::BevelButton10_Action() { link_.midi7d.cmd7d(kSetupRequest); }

void LumexEditor::Dbpopupclose(const QString& text) {
  ListBox& l = list();
  if (main_.lumex_row >= 0 && main_.lumex_row < l.listCount())
    l.setCell(main_.lumex_row, kTrimColumn, text);
}

wpopup& LumexEditor::chooser() {
  if (!chooser_) chooser_ = new wpopup(main_, *this);
  return *chooser_;
}

void LumexEditor::forgetChooser(const wpopup* chooser) {
  if (chooser_ == chooser) chooser_ = nullptr;
}

void LumexEditor::ksend() { names_.Sendnames(); }

} // namespace kzm1
