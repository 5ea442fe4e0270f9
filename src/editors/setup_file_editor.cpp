#include "editors/setup_file_editor.h"

#include "editors/qzpopup.h"
#include "form/check_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/bytes.h"
#include "foundation/menu_router.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "foundation/qzsr_dialogs.h"

#include <QSaveFile>

namespace kzm1 {

namespace {

template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N>& a) {
  return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}

// Rows first .. first + count - 1 of a list as lines (every row for count -1).
QList<QByteArray> linesOf(const qzlistbox* list, int count = -1) {
  QList<QByteArray> lines;
  if (!list) return lines;
  const int rows = count < 0 ? list->listCount() : count;
  for (int r = 0; r < rows; ++r) lines << toBytes(list->getline(r));
  return lines;
}

} // namespace

void SetupFileEditor::install() {
  onEvent("kreadfile1_Action", [this] { User2file(); });
  MenuRouter::instance().setWindowHandler(&main_, QStringLiteral("FileSave"), [this] {
    User2file();
    return true;
  });
}

void SetupFileEditor::User2file() {
  const QString path = qzsr::saveasqztfile();
  if (!path.isEmpty()) User2file1(path);
}

bool SetupFileEditor::User2file1(const QString& path) {
  // Written whole and then put in place, so a failed write never leaves a
  // half-written file behind.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(formatSetupFile(gather()));
  return file.commit();
}

SetupData SetupFileEditor::gather() const {
  SetupData d;
  d.vortaflag = main_.vortaflag;
  d.kzm1type = main_.kzm1type;
  d.version = toBytes(find<Label>("tkbdversion")->text());
  d.model = toBytes(find<qzkey>("kvorta")->caption);
  d.lumex = find<CheckBox>("lumex")->value();
  d.speakerNames = linesOf(find<qzlistbox>("lb_names"));
  d.inputNames = linesOf(find<qzlistbox>("lb_input"), 6);
  d.outputNames = linesOf(find<qzlistbox>("lb_output"), 3);
  d.cueNames = linesOf(find<qzlistbox>("lb_cues"));
  d.qinNames = linesOf(find<qzlistbox>("lb_qin"));
  d.gpo3 = toBytes(find<TextField>("GPO3")->text());
  const Midi7d& image = link_.midi7d;
  d.maintrim = bytesOf(image.maintrim);
  d.alttrim = bytesOf(image.alttrim);
  d.minitrim = bytesOf(image.minitrim);
  d.inputtrim = bytesOf(image.inputtrim);
  d.configu = bytesOf(image.configu);
  d.nvramconfig = bytesOf(image.nvramconfig);
  d.autosetup = bytesOf(link_.midi7e.autosetup);
  for (int k = 0; k < 18; ++k) d.keyNames << find<qzpopup>("puser", k)->getkeyname();
  d.unitName = toBytes(find<TextField>("TF_name")->text());
  d.gain = bytesOf(image.dorvigain);
  d.mute = bytesOf(image.dorvimute);
  d.cueroute = main_.cueroute;
  const auto ticked = [this](const char* box) {
    const CheckBox* b = find<CheckBox>(box);
    return b && b->value();
  };
  d.twoInputs71 = ticked("cb2x71");
  d.noCenter = ticked("cbnocenter");
  d.noRear = ticked("cbnorear");
  d.noLfe = ticked("cbNoLFE");
  return d;
}

} // namespace kzm1
