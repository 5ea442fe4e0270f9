#include "editors/setup_file_editor.h"

#include "editors/names_editor.h"
#include "editors/qzpopup.h"
#include "editors/update_guard.h"
#include "editors/user_keys_editor.h"
#include "form/check_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "foundation/menu_router.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "foundation/qzsr_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>
#include <span>

namespace kzm1 {

namespace {

template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N>& a) {
  return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}

// Rows 0 .. count - 1 of a list, their cells (every row for count -1).
QList<QStringList> rowsOf(const qzlistbox& list, int count = -1) {
  QList<QStringList> rows;
  const int n = count < 0 ? list.listCount() : count;
  for (int r = 0; r < n; ++r) {
    QStringList cells;
    for (int c = 0; c < list.columnCount(); ++c) cells << list.cell(r, c);
    rows << cells;
  }
  return rows;
}

const char* listName(SetupList list) {
  static const char* const names[] = {"lb_names", "lb_input", "lb_output", "lb_cues", "lb_qin"};
  return at(names, qsizetype(list));
}

// Why a file is neither read nor written, after its path.
const QString kNotAFile = QStringLiteral(" (not a regular file)");
const QString kTooLarge = QStringLiteral(" (larger than 1 MiB)");

QString why(const SetupFileRefusal& refusal) {
  switch (refusal.reason) {
  case SetupFileRefusal::Reason::TooManySections:
    return QStringLiteral(" (too many ") + refusal.header + QStringLiteral(" sections)");
  case SetupFileRefusal::Reason::TooManyLines:
    return QStringLiteral(" (too many lines in ") + refusal.header + u')';
  }
  return {};
}

// Reads a set-up file into `contents`. Answers nullopt when it was read,
// else why not, after the path (empty when it could not be opened or read).
std::optional<QString> readBounded(const QString& path, QByteArray& contents) {
  // Looked at before it is opened: a pipe or a device would block the window
  // at the open, and a file far larger than any set-up would fill the memory.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return kNotAFile;
  if (info.size() > kSetupFileLimit) return kTooLarge;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  // One byte past the bound at most: a file that has grown since is refused
  // all the same.
  contents = file.read(kSetupFileLimit + 1);
  if (file.error() != QFileDevice::NoError) return QString();
  if (contents.size() > kSetupFileLimit) return kTooLarge;
  return std::nullopt;
}

} // namespace

void SetupFileEditor::install() {
  onEvent("kreadfile_Action", [this] { Fileload(); });
  onEvent("kreadfile1_Action", [this] { User2file(); });
  MenuRouter::instance().setWindowHandler(&main_, QStringLiteral("FileSave"), [this] {
    User2file();
    return true;
  });
  MenuRouter::instance().setWindowHandler(&main_, QStringLiteral("FileLoad"), [this] {
    Fileload();
    // The two fixed key-function lists are rebuilt, also after a cancel.
    userKeys_.inituser();
    return true;
  });
}

void SetupFileEditor::User2file() {
  const QString path = qzsr::saveasqztfile();
  if (!path.isEmpty()) User2file1(path);
}

bool SetupFileEditor::User2file1(const QString& path) {
  const QByteArray contents = formatSetupFile(gather());
  // The program never writes a file it would refuse to read.
  if (contents.size() > kSetupFileLimit) {
    dialogs::messageBox(QStringLiteral("File not saved: ") + path + kTooLarge);
    return false;
  }
  // Written whole and then put in place, so a failed write never leaves a
  // half-written file behind.
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(contents) >= 0 && file.commit();
  if (!written) dialogs::messageBox(QStringLiteral("File not saved: ") + path);
  return written;
}

SetupData SetupFileEditor::gather() const {
  SetupData d;
  d.vortaflag = main_.vortaflag;
  d.kzm1type = main_.kzm1type;
  d.version = find<Label>("tkbdversion")->text();
  d.model = find<qzkey>("kvorta")->caption;
  d.lumex = find<CheckBox>("lumex")->value();
  d.speakerNames = rowsOf(*find<qzlistbox>("lb_names"));
  d.inputNames = rowsOf(*find<qzlistbox>("lb_input"), 6);
  d.outputNames = rowsOf(*find<qzlistbox>("lb_output"), 3);
  d.cueNames = rowsOf(*find<qzlistbox>("lb_cues"));
  d.qinNames = rowsOf(*find<qzlistbox>("lb_qin"));
  d.gpo3 = find<TextField>("GPO3")->text();
  const Midi7d& image = link_.midi7d;
  d.maintrim = bytesOf(image.maintrim);
  d.alttrim = bytesOf(image.alttrim);
  d.minitrim = bytesOf(image.minitrim);
  d.inputtrim = bytesOf(image.inputtrim);
  d.configu = bytesOf(image.configu);
  d.nvramconfig = bytesOf(image.nvramconfig);
  d.autosetup = bytesOf(link_.midi7e.autosetup);
  // The file keeps bank B of the selectors 0 to 7 only.
  for (int k = 0; k < UserKeysEditor::kSelectors; ++k)
    d.keyNames << userKeys_.puser(k)->getkeyname();
  d.unitName = find<TextField>("TF_name")->text();
  d.gain = bytesOf(image.dorvigain);
  d.mute = bytesOf(image.dorvimute);
  d.cueroute = main_.cueroute;
  const auto ticked = [this](const char* box) { return find<CheckBox>(box)->value(); };
  d.twoInputs71 = ticked("cb2x71");
  d.noCenter = ticked("cbnocenter");
  d.noRear = ticked("cbnorear");
  d.noLfe = ticked("cbNoLFE");
  return d;
}

bool SetupFileEditor::Fileload() {
  const QString path = qzsr::openqztfile();
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  return Fileload1(path);
}

bool SetupFileEditor::Fileload1(const QString& path) {
  QByteArray contents;
  std::optional<QString> refusal = readBounded(path, contents);
  if (!refusal)
    if (const std::optional<SetupFileRefusal> over = load(contents)) refusal = why(*over);
  if (refusal) {
    dialogs::messageBox(QStringLiteral("File not read: ") + path + *refusal);
    return false;
  }
  return true;
}

std::optional<SetupFileRefusal> SetupFileEditor::load(const QByteArray& contents) {
  std::optional<SetupFileRefusal> refusal = readSetupFile(contents, *this);
  if (!refusal) userKeys_.Setbank();
  return refusal;
}

void SetupFileEditor::unitType(int32_t vortaflag, int32_t kzm1type, const QString& version) {
  main_.Setvorta1(vortaflag);
  main_.kzm1type = kzm1type;
  // A version lets the keys be sent without reading the unit first.
  find<Label>("tkbdversion")->setText(version);
}

void SetupFileEditor::lumex(bool connected) {
  // A change runs the box's Action, which rebuilds the speaker list.
  find<CheckBox>("lumex")->setValue(connected);
}

void SetupFileEditor::namesBegin(SetupList list) {
  find<qzlistbox>(listName(list))->deleteAllRows();
}

void SetupFileEditor::namesLine(SetupList list, const QStringList& cells) {
  // Lines past the list's rows are ignored.
  qzlistbox& l = *find<qzlistbox>(listName(list));
  if (l.listCount() < names_.listRows(listName(list))) l.addRow(cells);
}

void SetupFileEditor::namesEnd(SetupList list) {
  // A short section leaves the rows that the sends and the unit type address.
  names_.padRows(listName(list));
}

void SetupFileEditor::gpo3(const QString& name) { find<TextField>("GPO3")->setText(name); }

void SetupFileEditor::unitName(const QString& name) { find<TextField>("TF_name")->setText(name); }

void SetupFileEditor::array(SetupArray which, const QList<int>& values) {
  Midi7d& d = link_.midi7d;
  const std::span<uint8_t> arrays[] = {d.maintrim,
                                       d.alttrim,
                                       d.minitrim,
                                       d.inputtrim,
                                       d.configu,
                                       d.nvramconfig,
                                       link_.midi7e.autosetup,
                                       d.dorvigain,
                                       d.dorvimute};
  const std::span<uint8_t> image = at(arrays, qsizetype(which));
  for (qsizetype i = 0; i < values.size(); ++i)
    if (values[i] != kKeep) at(image, i) = uint8_t(values[i]);
}

void SetupFileEditor::cueroute(const QByteArray& routing) { main_.cueroute = routing; }

void SetupFileEditor::keyNames(int32_t selector, const QString& bankA, const QString& bankB) {
  qzpopup& s = *userKeys_.puser(selector);
  s.SetFunc1(bankA);
  s.SetFunc2(bankB);
}

void SetupFileEditor::keyFunctions(int32_t selector, int32_t func1, int32_t func2) {
  // Shown by the Setbank at the end of the load.
  qzpopup& s = *userKeys_.puser(selector);
  s.func1 = func1;
  s.func2 = func2;
}

void SetupFileEditor::ravon(const RavonOptions& options) {
  // The boxes' Actions send nothing meanwhile.
  const UpdateGuard filling(main_.lumexupdate);
  const std::pair<const char*, bool> boxes[] = {{"cbNoLFE", options.noLfe},
                                                {"cbnocenter", options.noCenter},
                                                {"cbnorear", options.noRear},
                                                {"cb2x71", options.twoInputs71}};
  for (const auto& [name, ticked] : boxes) find<CheckBox>(name)->setValue(ticked);
}

} // namespace kzm1
