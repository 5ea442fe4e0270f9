/*
 * Shows a small tool window holding a popup menu and two buttons. Show fills the menu from Main's
 * format list and keeps the kind of choice and the target row in wtype and param1. kassign_Action
 * then gives the chosen index and its text to NamesEditor::assignDefaultFormat. Closing destroys
 * the window, and closeEvent first tells the names editor to forget it.
 */
#include "editors/popupw3.h"

#include "editors/names_editor.h"
#include "form/bevel_button.h"
#include "foundation/bytes.h"
#include "foundation/pointer.h"
#include "foundation/popup_menu.h"
#include "foundation/qzlistbox.h"
#include "shell/main_window.h"

#include <QCloseEvent>

namespace kzm1 {

namespace {

BevelButton* button(QWidget* parent, const char* caption, QRect geometry) {
  auto* b = new BevelButton(parent);
  b->setText(QString::fromLatin1(caption));
  b->setGeometry(geometry);
  return b;
}

} // namespace

popupw3::popupw3(Main& main, NamesEditor& names)
    : QWidget(&main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      main_(main), names_(names) {
  // close() destroys the widget, which is why the editor's QPointer goes null. Cancel only hides,
  // so the same chooser serves the next Show.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("popupw3"));
  resize(kDesignSize);
  pop_ = new PopupMenu(this);
  pop_->setObjectName(QStringLiteral("pop"));
  pop_->setGeometry(9, 10, 151, 20);
  kassign_ = button(this, "Assign", {89, 35, 60, 22});
  kassign_->setObjectName(QStringLiteral("kassign"));
  kcancel_ = button(this, "Cancel", {9, 35, 60, 22});
  kcancel_->setObjectName(QStringLiteral("kcancel"));
  setTabOrder(pop_, kassign_);
  setTabOrder(kassign_, kcancel_);
  kassign_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kassign_Action();
    return QVariant();
  });
  kcancel_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kcancel_Action();
    return QVariant();
  });
  // The title a new chooser has until a Show names its kind.
  setWindowTitle(QStringLiteral("Assign Level"));
}

void popupw3::Show(int32_t kind, int32_t row) {
  setGeometry(QRect(pointer::position() + QPoint(10, 0), size()));
  // The menu is refilled on every Show. For any kind but kDefaultFormat it stays empty and keeps
  // its title.
  pop_->removeAllRows();
  wtype = kind;
  param1 = row;
  if (kind == kDefaultFormat) {
    // A row's position in the list is its format code.
    for (const QByteArray& format : main_.formats) pop_->addRow(fromBytes(format));
    setWindowTitle(QStringLiteral("Default Format"));
    const std::optional<int32_t> code =
        formatCode(names_.outputCell(row, NamesEditor::kFormatCode), main_.formats.size());
    // With 10 formats, a cell of "10" gives nullopt and so selects nothing, while an empty cell
    // selects format 0.
    pop_->setListIndex(code.value_or(-1));
  }
  show();
  raise();
  activateWindow();
}

void popupw3::kassign_Action() {
  const int chosen = pop_->listIndex();
  // With no selection (-1), nothing is written or sent, but the window still closes.
  if (wtype == kDefaultFormat && chosen >= 0)
    names_.assignDefaultFormat(param1, chosen, pop_->list(chosen));
  close();
}

void popupw3::kcancel_Action() { hide(); }

void popupw3::closeEvent(QCloseEvent* event) {
  // Closed is gone: the next Show makes a new chooser.
  names_.forgetChooser(this);
  event->accept();
}

} // namespace kzm1
