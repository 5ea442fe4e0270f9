/*
 * Manages the preset slots, each an indexed group of controls. A slot's title is its name and also
 * the name of a ".qzt" file in the documents folder; that name is stored in the settings as the
 * first TAB-separated field under the slot's key. savepreset only marks the slot and sets kstate
 * to 2. savepreset1 clears the mark and writes the file through files_ once the read has run.
 * Loading, from a slot or from a chosen file, reads through files_ and sends the set-up through
 * userKeys_ only if the read succeeds. The lit key shows the last slot or file used.
 */
#include "editors/preset_editor.h"

#include "editors/cuesbox.h"
#include "editors/preset_value.h"
#include "editors/setup_file_editor.h"
#include "editors/user_keys_editor.h"
#include "form/bevel_button.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "foundation/qzkey.h"
#include "foundation/qzsr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kzm1 {

namespace {

const QString kEmpty = QStringLiteral("Empty");
constexpr qsizetype kLongestName = 100;

QString documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void PresetEditor::install() {
  onIndexed("gbpreset_Open", [this](int32_t slot) { gbpreset_Open(slot); });
  onIndexed("kzm1pset_open1", [this](int32_t slot) { kzm1pset_open1(slot); });
  onIndexed("psetkzm1_open1", [this](int32_t slot) { psetkzm1_open1(slot); });
  onIndexed("kzm1pset_action", [this](int32_t slot) { kzm1pset_action(slot); });
  onIndexed("psetkzm1_action", [this](int32_t slot) { psetkzm1_action(slot); });
  onIndexed("kdelete_Action", [this](int32_t slot) { kdelete_Action(slot); });
  onEvent("kloadfile_open1", [this] { kloadfile_open1(); });
  onEvent("kloadfile_action", [this] { kloadfile_action(); });
  onEvent("cbsendtrims_Action", [this] { cbsendtrims_Action(); });
}

// "Mix A" passes. Blank names, names over 100 characters, names starting with a dot, slashes,
// control characters and characters above 0xFF fail. "empty" in any case also fails, because
// isEmptySlot would read that slot as empty.
bool PresetEditor::allowedPresetName(const QString& name) {
  if (name.trimmed().isEmpty() || name.size() > kLongestName || name.startsWith(u'.') ||
      name.compare(kEmpty, Qt::CaseInsensitive) == 0)
    return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c.unicode() > 0xFF || c.category() == QChar::Other_Control)
      return false;
  return true;
}

QString PresetEditor::presetPath(const QString& name) {
  const QString folder = documentsFolder();
  if (folder.isEmpty() || !allowedPresetName(name)) return {};
  // For example, "Mix A" becomes "Mix A.qzt" in the documents folder. An empty result always means
  // failure to callers.
  const QString path = QDir(folder).filePath(name + QStringLiteral(".qzt"));
  // The slot's name is the file's name: it never leads out of the folder.
  if (QDir::cleanPath(QFileInfo(path).absolutePath()) !=
      QDir::cleanPath(QDir(folder).absolutePath()))
    return {};
  return path;
}

QString PresetEditor::slotName(int32_t slot) const {
  return find<GroupBox>("gbpreset", slot)->title();
}

bool PresetEditor::isEmptySlot(int32_t slot) const {
  return slotName(slot).compare(kEmpty, Qt::CaseInsensitive) == 0;
}

void PresetEditor::gbpreset_Open(int32_t slot) {
  // With no stored value, the slot keeps the title the form gave it.
  QByteArray value = config::getstring(presetKey("gbpreset", slot));
  if (value.isEmpty()) return;
  // A name edited by hand into one that may not name a file leaves the slot
  // empty; the settings keep it.
  const QString name = fromBytes(qzsr::splittab(value));
  if (!allowedPresetName(name)) return;
  find<GroupBox>("gbpreset", slot)->setTitle(name);
  find<BevelButton>("kdelete", slot)->setEnabled(true);
  find<qzkey>("psetkzm1", slot)->setEnabled(true);
}

void PresetEditor::kzm1pset_open1(int32_t slot) {
  // The caption is chosen once, as the key opens, by whether the slot is empty.
  find<qzkey>("kzm1pset", slot)
      ->setcaption(isEmptySlot(slot) ? QStringLiteral("Save from KZM-1")
                                     : QStringLiteral("Update from KZM-1"));
}

void PresetEditor::psetkzm1_open1(int32_t slot) {
  find<qzkey>("psetkzm1", slot)->setcaption(QStringLiteral("Send To KZM-1"));
}

void PresetEditor::kloadfile_open1() {
  find<qzkey>("kloadfile")->setcaption(QStringLiteral("File to KZM-1"));
}

void PresetEditor::unlitall() {
  for (int32_t i = 0; i < kSlots; ++i) {
    find<qzkey>("kzm1pset", i)->setlit(false);
    find<qzkey>("psetkzm1", i)->setlit(false);
  }
  find<qzkey>("kloadfile")->setlit(false);
}

void PresetEditor::kzm1pset_action(int32_t slot) {
  // This is read before anything changes. A named slot saves at once, while an empty one asks for
  // a name first.
  const bool empty = isEmptySlot(slot);
  unlitall();
  find<qzkey>("kzm1pset", slot)->setlit(true);
  if (!empty) {
    savepreset(slot);
    return;
  }
  // "Update" names the slot and starts the save; "Abort" leaves it empty.
  cuesbox box(nameDialogOwner_, &main_);
  box.setfauto(2, slot, QStringLiteral("New"));
  dialogs::execDialog(box);
}

void PresetEditor::updpreset(int32_t slot, const QString& name) {
  // A refused name leaves the slot and the settings as they were.
  if (!allowedPresetName(name)) {
    dialogs::messageBox(QStringLiteral("Name not allowed: ") + name);
    return;
  }
  find<GroupBox>("gbpreset", slot)->setTitle(name);
  // The title, settings and keys are updated before the save, so the slot stays named even if the
  // read later fails.
  config::putstring(presetKey("gbpreset", slot), toBytes(name));
  find<BevelButton>("kdelete", slot)->setEnabled(true);
  find<qzkey>("psetkzm1", slot)->setEnabled(true);
  savepreset(slot);
}

void PresetEditor::savepreset(int32_t slot) {
  main_.fsavepreset = true;
  main_.savepindex = slot;
  main_.kstate = 2;
}

void PresetEditor::savepreset1() {
  // Cleared first, so a refusal below does not leave the mark set.
  main_.fsavepreset = false;
  const int32_t slot = main_.savepindex;
  // What the read brought must be the unit's set-up, for the slot still named.
  QString refusal;
  if (isEmptySlot(slot))
    refusal = QStringLiteral("the slot was emptied during the read");
  else if (!main_.versionRefused.isEmpty())
    refusal = main_.versionRefused;
  if (!refusal.isEmpty()) {
    dialogs::messageBox(QStringLiteral("Preset not saved: ") + refusal);
    return;
  }
  const QString path = presetPath(slotName(slot));
  if (path.isEmpty()) {
    dialogs::messageBox(QStringLiteral("file error"));
    return;
  }
  // The folder is only checked, never created.
  if (!QFileInfo(QFileInfo(path).path()).isDir()) {
    dialogs::messageBox(QStringLiteral(" directory missing ") + path);
    return;
  }
  // A file that could not be written is reported there, never as saved.
  if (!files_.User2file1(path)) return;
  dialogs::messageBox(QStringLiteral("Saved as preset ") + path);
  find<qzkey>("kzm1pset", slot)->setcaption(QStringLiteral("Update Existing"));
}

void PresetEditor::psetkzm1_action(int32_t slot) {
  if (isEmptySlot(slot)) {
    dialogs::messageBox(QStringLiteral("Save From KZM-1 First"));
    return;
  }
  // The name the slot shows: a stored value's fields past a TAB name no file.
  const QString path = presetPath(slotName(slot));
  if (path.isEmpty()) return;
  if (!QFileInfo(QFileInfo(path).path()).isDir()) {
    dialogs::messageBox(QStringLiteral(" directory missing ") + path);
    return;
  }
  if (!QFileInfo::exists(path)) {
    dialogs::messageBox(path + QStringLiteral(" Not foud"));
    return;
  }
  // A file that could not be read sends nothing: the unit keeps its set-up.
  if (!files_.Fileload1(path)) return;
  userKeys_.sendSetup();
  unlitall();
  find<qzkey>("psetkzm1", slot)->setlit(true);
}

void PresetEditor::kloadfile_action() {
  // A cancelled dialog or a file not loaded sends nothing.
  if (!files_.Fileload()) return;
  userKeys_.sendSetup();
  unlitall();
  find<qzkey>("kloadfile")->setlit(true);
}

void PresetEditor::kdelete_Action(int32_t slot) {
  const QString path = presetPath(slotName(slot));
  if (path.isEmpty()) return;
  // A missing file still empties the slot after the notice. A declined question or a failed remove
  // leaves the slot as it was.
  if (QFileInfo::exists(path)) {
    if (!dialogs::question(QStringLiteral("Delete ") + path)) return;
    if (!QFile::remove(path)) {
      dialogs::messageBox(QStringLiteral("File not deleted: ") + path);
      return;
    }
  } else {
    dialogs::messageBox(path + QStringLiteral(" Not found"));
  }
  find<GroupBox>("gbpreset", slot)->setTitle(kEmpty);
  find<qzkey>("kzm1pset", slot)->setlit(false);
  find<qzkey>("psetkzm1", slot)->setlit(false);
  find<qzkey>("psetkzm1", slot)->setEnabled(false);
  find<BevelButton>("kdelete", slot)->setEnabled(false);
  // Removing the key means gbpreset_Open leaves the slot untouched when the form next opens.
  config::delconfig(presetKey("gbpreset", slot));
  find<qzkey>("kzm1pset", slot)->setcaption(QStringLiteral("Save from KZM-1"));
}

void PresetEditor::cbsendtrims_Action() {
  // This only copies the box into the link's flag; it sends nothing.
  link_.midi7d.fsendtrims = find<CheckBox>("cbsendtrims")->value();
}

} // namespace kzm1
