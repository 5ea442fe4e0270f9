/*
 * Keeps the Names page and the unit's name answers in step. install ties each name answer to a
 * handler: the string table writes the payload into a byte member of Main, the list table writes
 * names into one column of a named list, and the GPO3 name and the default formats have readers of
 * their own. Every one of these handlers ends by moving the load sequence on by one. Going out,
 * nameBlock turns list cells into NUL-closed blocks, and Sendnames sends them in a fixed order,
 * ending with the network name. The output list's format cells change only through the chooser,
 * which is made at first use and forgotten when it closes.
 */
#include "editors/names_editor.h"

#include "editors/cues_editor.h"
#include "form/check_box.h"
#include "form/text_field.h"
#include "foundation/bytes.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "foundation/qzlistbox.h"
#include "foundation/qzsr.h"
#include "foundation/unit_name.h"
#include "link/sysex.h"
#include "link/sysex_assembler.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kzm1 {

namespace {

// These are the widths given to nameBlock: speaker, input, output and cue names use 7, and meter
// labels use 3.
constexpr int kNameWidth = 7;
constexpr int kMeterWidth = 3;
// Input names go in one 0x02 block of at most this many bytes, the rest with 0x0E.
constexpr int kInputBlock = 48;
// The rows the lists open with and keep (lb_names: speakerRows(); lb_cues:
// the unit type's cue outputs).
constexpr int kInputRows = 8;
// listRows answers these same counts, so padRows tops lb_output and lb_qin up to exactly 3 rows.
constexpr int kOutputRows = 3;
constexpr int kQinRows = 3;
// The network name goes uncut, so only while its message (F0 7D 7F 0D, the
// name, its NUL, F7) fits the 128 bytes a message takes at the receiving
// end: the program's own receiver, the unit's being undocumented.
constexpr uint8_t kNetworkName = 0x0D;
// With the 128-byte buffer this leaves 122 name bytes; the other six are F0, 7D, 7F, 0D, the NUL
// and F7.
constexpr int kLongestNetworkName = SysexAssembler::kBufferSize - 6;

// Pairs an answer code with a pointer to a member of Main. install registers one handler per
// entry, and that handler stores the payload text through the pointer.
struct NameString {
  uint8_t answer;
  QByteArray Main::*names;
};
// Each entry's answer replaces its member whole. Nothing in a list changes here.
const std::array<NameString, 12> kNameStrings{{
    {0x00, &Main::speak1},
    {0x07, &Main::speak2},
    {0x2A, &Main::speak3},
    {0x2B, &Main::speak4},
    {0x3A, &Main::altspeak1},
    {0x3B, &Main::altspeak2},
    {0x3C, &Main::altspeak3},
    {0x3D, &Main::altspeak4},
    {0x3E, &Main::minispeak1},
    {0x3F, &Main::minispeak2},
    {0x02, &Main::input1},
    {0x10, &Main::input2},
}};

// Answers whose names go into a list column: `rows` cells (-1: every row).
struct NameList {
  uint8_t answer;
  const char* list;
  int column;
  // A rows of -1 makes takeNameList ask listRows, so lb_cues follows the unit type's count of cue
  // outputs.
  int rows;
};
// The column is a list column: in lb_names, column 2 is the meter column, so its answer fills
// meter labels and leaves the names alone.
constexpr NameList kNameLists[] = {
    {0x01, "lb_names", 2, 8},  // meter labels
    {0x03, "lb_output", 1, 3}, // speaker sets
    {0x09, "lb_cues", 1, -1},  // cue outputs: the unit type's
    {0x37, "lb_qin", 1, 3},    // cue inputs
};
// The GPO3 name goes into a text field, not a list. The default-format answer and command are read
// by upddfltfmt and built by send_default_format.
constexpr uint8_t kGpo3NameAnswer = 0x06;
constexpr uint8_t kDefaultFormatAnswer = 0x4B;
constexpr uint8_t kDefaultFormatCommand = 0x4A;
// Main, Alternate, Mini.
constexpr int kOutputs = 3;

struct SpeakerRow {
  const char* channel;
  const char* name;
  const char* meter;
};
// initnames uses the first 8 rows, or all 16 while lumex is ticked. Rows 8 to 15 open with an
// empty meter label, and rows 12 to 15 also with an empty channel.
const std::array<SpeakerRow, 16> kSpeakerTable{{
    {"Left", "Left", "L"},
    {"Left Back", "L.Back", "Lb"},
    {"Center", "Center", "C"},
    {"Right Back", "R.Back", "Rb"},
    {"Right", "Right", "R"},
    {"Left Surround", "L.Side", "Ls"},
    {"Right Surround", "R.Side", "Rs"},
    {"LFE", "LFE", "LFE"},
    {"Left Top Front", "Ltf", ""},
    {"RightTop Front", "Rtf", ""},
    {"Left Top Rear", "Ltr", ""},
    {"Right Top Rear", "Rtr", ""},
    {"", "Lumex-13", ""},
    {"", "Lumex-14", ""},
    {"", "Lumex-15", ""},
    {"", "Lumex-16", ""},
}};

// The rows the lists open with.
QStringList speakerRow(int r) {
  const SpeakerRow& s = at(kSpeakerTable, r);
  return {s.channel, s.name, s.meter};
}

// Row 2 gives "I/P-3" in both cells, up to "I/P-6" for row 5. Rows 6 and 7 open blank; openingRow
// may relabel them.
QStringList inputRow(int r) {
  if (r == 0) return {"Main I/P", "Main in"};
  if (r == 1) return {"Alt I/P", "Alt in"};
  const QString label = QStringLiteral("I/P-%1").arg(r + 1);
  return r < 6 ? QStringList{label, label} : QStringList{"", ""};
}

// The fourth cell fills the kFormatCode column 3. setUp is given only three headings, so that
// column has no heading.
QStringList outputRow(int r) {
  // Format text and code agree from the start: Atmos is code 9, 5.1 code 5.
  static const QStringList rows[] = {{"Main", "Main", "Atmos", "9"},
                                     {"Alternate", "Alt", "5.1", "5"},
                                     {"Mini", "Mini", "Stereo", "2"}};
  return at(rows, r);
}

// Row 0 gives "Q1in" and "Q1 I/P".
QStringList qinRow(int r) {
  return {QStringLiteral("Q%1in").arg(r + 1), QStringLiteral("Q%1 I/P").arg(r + 1)};
}

QByteArray payloadText(const SysexMessage& message) {
  return mb7d2string(bytesOf(message.bytes()));
}

// Heading row, grid lines both ways, and the columns the user types into.
void setUp(qzlistbox& list, const QStringList& headings, std::initializer_list<int> editable) {
  list.setHasHeading(true);
  list.setGridLinesHorizontal(1);
  list.setGridLinesVertical(1);
  for (int c = 0; c < headings.size(); ++c) list.setHeading(c, headings[c]);
  for (int c : editable) list.setColumnType(c, ListBox::ColumnType::Editable);
}

} // namespace

std::optional<int32_t> formatCode(const QString& cell, qsizetype formats) {
  const QString text = cell.trimmed();
  const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  // Only a run of plain digits is parsed. With 10 formats, " 5 " gives 5 and "10" gives nullopt.
  if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit)) {
    bool ok = false;
    const qlonglong code = text.toLongLong(&ok);
    // A digit run too long for a qlonglong fails toLongLong and also gives nullopt.
    if (!ok || code >= formats) return std::nullopt;
    return int32_t(code);
  }
  // A text that begins with no number counts as code 0; any other number
  // ("2.7", "-1", "3abc") is no code the unit has.
  const qsizetype first = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  const qsizetype digit = first < text.size() && text[first] == u'.' ? first + 1 : first;
  if (digit < text.size() && isDigit(text[digit])) return std::nullopt;
  return 0;
}

// The chooser deletes itself on close, and the QPointer is then null, so this deletes only a
// chooser that is still open or hidden.
NamesEditor::~NamesEditor() { delete chooser_.data(); }

void NamesEditor::install() {
  // The lambdas copy the member pointer or the whole table entry. No handler refers back into the
  // tables.
  for (const NameString& s : kNameStrings)
    onAnswer(s.answer,
             [this, names = s.names](const SysexMessage& m) { takeNameString(names, m); });
  for (const NameList& l : kNameLists)
    onAnswer(l.answer,
             [this, l](const SysexMessage& m) { takeNameList(l.list, l.column, l.rows, m); });
  onAnswer(kGpo3NameAnswer, [this](const SysexMessage& m) { Updgpo3name(m); });
  onAnswer(kDefaultFormatAnswer, [this](const SysexMessage& m) { upddfltfmt(m); });
  onEvent("lb_names_Open", [this] { lb_names_Open(); });
  onEvent("lb_input_Open", [this] { lb_input_Open(); });
  onEvent("lb_output_Open", [this] { lb_output_Open(); });
  onEvent("lb_cues_Open", [this] { lb_cues_Open(); });
  onEvent("lb_qin_Open", [this] { lb_qin_Open(); });
  onEvent("BevelButton12_Action", [this] { BevelButton12_Action(); });
  // Registered with onMethod because it reads arguments and answers. A missing argument reads as
  // 0, so a bare call means row 0, column 0.
  onMethod("lb_output_CellClick", [this](QObject*, const QVariantList& args) {
    return QVariant(lb_output_CellClick(args.value(0).toInt(), args.value(1).toInt()));
  });
}

qzlistbox* NamesEditor::list(const char* name) const { return find<qzlistbox>(name); }

void NamesEditor::lb_names_Open() {
  // The rows come from initnames, so their count follows the lumex box at the moment the list
  // opens.
  setUp(*list("lb_names"), {"Speaker Channel", "Name (7 char)", "Meter (3 Char)"}, {1, 2});
  initnames();
}

void NamesEditor::lb_input_Open() {
  qzlistbox& l = *list("lb_input");
  setUp(l, {"Input", "Name (7 Char)"}, {1});
  for (int r = 0; r < kInputRows; ++r) l.addRow(inputRow(r));
}

void NamesEditor::lb_output_Open() {
  qzlistbox& l = *list("lb_output");
  setUp(l, {"Output", "Name (7 Char)", "Default Format"}, {1});
  l.setColumnWidths(QStringLiteral("20%,40%,40%"));
  for (int r = 0; r < kOutputRows; ++r) l.addRow(outputRow(r));
}

// Unlike the other lists, this one opens with no headings and no rows. Its rows come only through
// padRows, which labels them with the unit type's cue outputs.
void NamesEditor::lb_cues_Open() {
  qzlistbox& l = *list("lb_cues");
  l.setHasHeading(true);
  l.setGridLinesHorizontal(1);
  l.setGridLinesVertical(1);
  l.setColumnType(1, ListBox::ColumnType::Editable);
}

void NamesEditor::lb_qin_Open() {
  qzlistbox& l = *list("lb_qin");
  setUp(l, {"Input", "Name (7 Char)"}, {1});
  for (int r = 0; r < kQinRows; ++r) l.addRow(qinRow(r));
}

// This is read on every call. Calling initnames after the box changes rebuilds the list with 8 or
// 16 rows.
int NamesEditor::speakerRows() const { return find<CheckBox>("lumex")->value() ? 16 : 8; }

void NamesEditor::initnames() {
  qzlistbox& l = *list("lb_names");
  // Every row is dropped first, so names typed or received are replaced by the table's defaults.
  l.deleteAllRows();
  for (int r = 0; r < speakerRows(); ++r) l.addRow(speakerRow(r));
}

int NamesEditor::listRows(const char* name) const {
  const QByteArray which(name);
  if (which == "lb_names") return speakerRows();
  if (which == "lb_input") return kInputRows;
  if (which == "lb_output") return kOutputRows;
  if (which == "lb_cues") return int(cueOutputs(main_.vortaflag).size());
  if (which == "lb_qin") return kQinRows;
  // A name outside the five lists is a programming error and throws, which also stops padRows.
  throw std::logic_error("no names list " + which.toStdString());
}

QStringList NamesEditor::openingRow(const char* name, int r) const {
  const QByteArray which(name);
  if (which == "lb_names") return speakerRow(r);
  if (which == "lb_output") return outputRow(r);
  if (which == "lb_qin") return qinRow(r);
  if (which == "lb_cues") {
    const QStringList outputs = cueOutputs(main_.vortaflag);
    const QString label = at(outputs, r);
    return {label, label};
  }
  // lb_input: rows 6 and 7 carry the labels the unit type gives them.
  QStringList row = inputRow(r);
  if (r >= 6 && main_.inputlen > 6) row[0] = QStringLiteral("I/P %1").arg(r + 1);
  return row;
}

void NamesEditor::padRows(const char* name) {
  qzlistbox& l = *list(name);
  // The loop starts at the present count, so existing rows and their names stay as they are. Rows
  // are only added, never removed.
  for (int r = l.listCount(); r < listRows(name); ++r) l.addRow(openingRow(name, r));
}

QByteArray NamesEditor::nameBlock(const qzlistbox& list, int column, int first, int count,
                                  int width) {
  QByteArray block;
  for (int r = first; r < first + count; ++r)
    block += (r < list.listCount() ? unitName(list.cell(r, column), width) : QByteArray()) + '\0';
  return block;
}

void NamesEditor::Sendnames() {
  const qzlistbox& names = *list("lb_names");
  // Only rows 0 to 7 of lb_names go out, four per message, so rows 8 to 15 are not sent here.
  send("Speaker names1", nameBlock(names, 1, 0, 4, kNameWidth), 0x00);
  send("Speaker names2", nameBlock(names, 1, 4, 4, kNameWidth), 0x07);
  send("Meter Names", nameBlock(names, 2, 0, 8, kMeterWidth), 0x01);
  send_input_names();
  send_output_names();
  // The unit type's cue outputs and the three cue inputs, whatever the lists hold.
  send("Cue out names", nameBlock(*list("lb_cues"), 1, 0, listRows("lb_cues"), kNameWidth), 0x09);
  send("Cue in names", nameBlock(*list("lb_qin"), 1, 0, kQinRows, kNameWidth), 0x0C);
  BevelButton12_Action();
}

void NamesEditor::send_input_names() {
  // The count comes from inputlen, not from the list. For example, 8 names of at most 8 bytes each
  // is up to 64 bytes: bytes 0 to 47 go with 0x02 and the other 16 with 0x0E. A block of 48 bytes
  // or less sends no 0x0E message.
  const QByteArray block = nameBlock(*list("lb_input"), 1, 0, main_.inputlen, kNameWidth);
  // The cut falls at byte 48 wherever that is, also inside a name.
  send("Input Names", block.left(kInputBlock), 0x02);
  if (block.size() > kInputBlock) send("InputNames2", block.mid(kInputBlock), 0x0E);
}

void NamesEditor::send_output_names() {
  send("Speak Set names", nameBlock(*list("lb_output"), 1, 0, 3, kNameWidth), 0x03);
}

void NamesEditor::BevelButton12_Action() {
  const QByteArray name = unitName(find<TextField>("TF_name")->text());
  // A name that is too long gets only this message. The other blocks in Sendnames have already
  // gone.
  if (name.size() > kLongestNetworkName) {
    dialogs::messageBox(QStringLiteral("Network name too long (at most %1 characters): not sent")
                            .arg(kLongestNetworkName));
    return;
  }
  send("Network name", name + '\0', kNetworkName);
}

void NamesEditor::send_default_format() {
  QByteArray codes;
  for (int r = 0; r < kOutputs; ++r)
    codes += char(formatCode(outputCell(r, kFormatCode), main_.formats.size()).value_or(0));
  send("Set default format", codes, kDefaultFormatCommand);
}

bool NamesEditor::lb_output_CellClick(int32_t row, int32_t column) {
  // Clicks in other columns open nothing. Every click returns false, so the list still handles it.
  if (column == kFormatName) chooser().Show(popupw3::kDefaultFormat, row);
  return false;
}

popupw3& NamesEditor::chooser() {
  // Parented to the main window. A closed chooser leaves the pointer null, so a fresh one is made
  // here.
  if (!chooser_) chooser_ = new popupw3(main_, *this);
  return *chooser_;
}

void NamesEditor::forgetChooser(const popupw3* chooser) {
  // The pointer is compared, so an older chooser that closes late cannot clear a newer one.
  if (chooser_ == chooser) chooser_ = nullptr;
}

QString NamesEditor::outputCell(int32_t row, int32_t column) const {
  const qzlistbox& l = *list("lb_output");
  // An empty cell reads through formatCode as code 0.
  return row >= 0 && row < l.listCount() ? l.cell(row, column) : QString();
}

void NamesEditor::assignDefaultFormat(int32_t row, int32_t code, const QString& format) {
  qzlistbox& l = *list("lb_output");
  // A row the list lacks writes nothing and sends nothing.
  if (row < 0 || row >= l.listCount()) return;
  l.setCell(row, kFormatCode, QString::number(code));
  l.setCell(row, kFormatName, format);
  // All three outputs' codes are sent, not only the changed row's.
  send_default_format();
}

void NamesEditor::takeNameString(QByteArray Main::*names, const SysexMessage& message) {
  main_.*names = payloadText(message);
  advanceKstate();
}

void NamesEditor::takeNameList(const char* name, int column, int rows,
                               const SysexMessage& message) {
  qzlistbox& l = *list(name);
  QByteArray rest = payloadText(message);
  // The count is the smaller of the wanted rows and the rows present. For example, lb_cues with 5
  // cue outputs but 4 rows fills 4 cells and drops the fifth name.
  const int count = std::min(rows < 0 ? listRows(name) : rows, l.listCount());
  for (int r = 0; r < count; ++r) l.setCell(r, column, fromBytes(qzsr::splitzero(rest)));
  advanceKstate();
}

void NamesEditor::Updgpo3name(const SysexMessage& message) {
  QByteArray rest = payloadText(message);
  // Only the first NUL-closed name is used; anything after it is ignored.
  const QByteArray name = qzsr::splitzero(rest);
  find<TextField>("GPO3")->setText(fromBytes(name));
  advanceKstate();
}

void NamesEditor::upddfltfmt(const SysexMessage& message) {
  qzlistbox& l = *list("lb_output");
  for (int i = 0; i < std::min(kOutputs, l.listCount()); ++i) {
    // A missing code, or one that names no format, leaves the row as it is.
    const std::optional<uint8_t> code = message.byte(4 + i);
    if (!code || *code >= main_.formats.size()) continue;
    l.setCell(i, kFormatCode, QString::number(*code));
    l.setCell(i, kFormatName, fromBytes(main_.formats[*code]));
  }
  // This counts once for the load sequence, even when no row changed.
  advanceKstate();
}

} // namespace kzm1
