/*
 * Builds the name dialog's controls in its constructor and wires them to its handlers: the two
 * buttons' Action events go to kok_Action and kabort_Action, and key presses in the name field
 * reach cues_name_KeyDown through the dialog's event filter. setfauto must run before the dialog
 * is shown, since kok_Action picks the owner's method by fauto and hands it cueskey with the
 * field's text. Every path out of kok_Action accepts the dialog, while kabort_Action rejects it
 * without calling the owner.
 */
#include "editors/cuesbox.h"

#include "form/bevel_button.h"
#include "form/group_box.h"
#include "form/text_field.h"
#include "foundation/error_policy.h"

#include <QKeyEvent>

namespace kzm1 {

namespace {

// Creates a T as a child of parent, so the parent widget owns it, then gives it an object name and
// a geometry in the parent's coordinates.
template <class T> T* control(QWidget* parent, const char* name, QRect geometry) {
  auto* c = new T(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setGeometry(geometry);
  return c;
}

BevelButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* b = control<BevelButton>(parent, name, geometry);
  b->setText(QString::fromLatin1(caption));
  // With no default button, Return in the name field is left to the event filter rather than
  // pressing a button.
  b->setDefault(false);
  return b;
}

} // namespace

cuesbox::cuesbox(CuesboxOwner& owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      owner_(owner) {
  setObjectName(QStringLiteral("cuesbox"));
  setWindowTitle(QStringLiteral("Save Cues"));
  setModal(true);
  resize(257, 130);
  group_ = control<GroupBox>(this, "GroupBox1", {35, 9, 193, 67});
  group_->setTitle(QStringLiteral("Name"));
  // Inside the group box, at 46, 39 in the dialog.
  name_ = control<TextField>(group_, "cues_name", {46 - 35, 39 - 9, 171, 22});
  ok_ = button(this, "kok", "Update", {168, 88, 60, 22});
  abort_ = button(this, "kabort", "Abort", {35, 88, 60, 22});
  name_->setFocus();
  // TextField's KeyDown carries the typed text only, which does not tell
  // Return from the keypad's Enter: the key itself is read here.
  name_->installEventFilter(this);
  ok_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kok_Action();
    return QVariant();
  });
  abort_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kabort_Action();
    return QVariant();
  });
}

void cuesbox::setfauto(int32_t mode, int32_t key, const QString& name) {
  fauto = mode;
  cueskey = key;
  name_->setText(name);
  static const char* const titles[] = {"Save Cues", "Save Auto", "Save Preset"};
  // A mode outside 0 to 2 is still stored in fauto, but the window keeps its current title.
  if (mode >= 0 && mode < 3) setWindowTitle(QString::fromLatin1(titles[mode]));
}

void cuesbox::kok_Action() {
  const QString text = name_->text();
  switch (fauto) {
  case 0:
    owner_.Updcueskey(cueskey, text);
    break;
  case 1:
    owner_.Updautokey(cueskey, text);
    break;
  case 2:
    owner_.updpreset(cueskey, text);
    break;
  // An unknown kind hands nothing to the owner, yet the dialog still closes as accepted.
  default:
    break;
  }
  accept();
}

void cuesbox::kabort_Action() { reject(); }

bool cuesbox::cues_name_KeyDown(int key) {
  // Returning false lets the field go on processing the key as well.
  if (key == Qt::Key_Return) kok_Action();
  return false;
}

bool cuesbox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == name_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool handled = false;
    // handled starts false and stays false unless cues_name_KeyDown returns true, which it never
    // does, so the key always reaches the field.
    guarded([&] { handled = cues_name_KeyDown(key); });
    return handled;
  }
  // Other objects and other events go to QDialog's own filter.
  return QDialog::eventFilter(watched, event);
}

} // namespace kzm1
