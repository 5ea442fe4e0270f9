#include "editors/preset_editor.h"

#include "editors/setup_file_editor.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "foundation/dialogs.h"
#include "foundation/qzkey.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kzm1 {

void PresetEditor::install() {
  onEvent("cbsendtrims_Action", [this] { cbsendtrims_Action(); });
}

void PresetEditor::savepreset(int32_t slot) {
  main_.fsavepreset = true;
  main_.savepindex = slot;
  main_.kstate = 2;
}

QString PresetEditor::presetPath(const QString& name) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString fileName = name + QStringLiteral(".qzt");
  // The slot's name is the file's name: it must not lead out of the folder.
  if (folder.isEmpty() || name.contains(u'/') || name.contains(u'\\') ||
      name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
    return {};
  return QDir(folder).filePath(fileName);
}

void PresetEditor::savepreset1() {
  main_.fsavepreset = false;
  const int32_t slot = main_.savepindex;
  const QString path = presetPath(find<GroupBox>("gbpreset", slot)->title());
  if (path.isEmpty()) {
    dialogs::messageBox(QStringLiteral("file error"));
    return;
  }
  if (!QFileInfo(QFileInfo(path).path()).isDir()) {
    dialogs::messageBox(QStringLiteral(" directory missing ") + path);
    return;
  }
  // A file that could not be written is no saved preset.
  if (!files_.User2file1(path)) {
    dialogs::messageBox(QStringLiteral("file error"));
    return;
  }
  dialogs::messageBox(QStringLiteral("Saved as preset ") + path);
  find<qzkey>("kzm1pset", slot)->setcaption(QStringLiteral("Update Existing"));
}

void PresetEditor::cbsendtrims_Action() {
  link_.midi7d.fsendtrims = find<CheckBox>("cbsendtrims")->value();
}

} // namespace kzm1
