/*
 * Builds the trim chooser window and routes its two buttons back to the Lumex editor. The
 * constructor places the menu and buttons at their design places, wires each button's Action event
 * to its handler and fills the menu. Show then selects the entry that matches a trim and opens the
 * window at the pointer. Assign hands the selected row's text to LumexEditor::Dbpopupclose. A
 * close through the title bar tells the editor to forget this window, which WA_DeleteOnClose then
 * deletes.
 */
#include "editors/wpopup.h"

#include "editors/cal_model.h"
#include "editors/lumex_editor.h"
#include "editors/trim_text.h"
#include "form/push_button.h"
#include "foundation/pointer.h"
#include "foundation/popup_menu.h"
#include "shell/main_window.h"

#include <QCloseEvent>
#include <cmath>

namespace kzm1 {

namespace {

PushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* b = new PushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromLatin1(caption));
  b->setGeometry(geometry);
  // Return and Escape trigger neither button.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// The buttons' places in the design size; "Assign" keeps its distance to the
// right and bottom edges, "Cancel" to the left and bottom ones.
constexpr QRect kAssign{86, 53, 59, 20};
constexpr QRect kCancel{8, 53, 66, 20};

} // namespace

wpopup::wpopup(Main& main, LumexEditor& lumex)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      lumex_(lumex) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("wpopup"));
  setWindowTitle(QStringLiteral("Trim O/P"));
  setWindowModality(Qt::ApplicationModal);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(kDesignSize);
  dbmenu_ = new PopupMenu(this);
  dbmenu_->setObjectName(QStringLiteral("dbmenu"));
  dbmenu_->setGeometry(8, 14, 137, 20);
  kok_ = button(this, "kok", "Assign", kAssign);
  kcancel_ = button(this, "kcancel", "Cancel", kCancel);
  setTabOrder(dbmenu_, kok_);
  setTabOrder(kok_, kcancel_);
  kok_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kok_Action();
    return QVariant();
  });
  kcancel_->setEventHandler(QStringLiteral("Action"), [this](const QVariantList&) {
    kcancel_Action();
    return QVariant();
  });
  dbmenu_Open();
}

int wpopup::entryOf(const QString& trim) {
  // Entry r shows (r - 8) / 2 dB, so the inverse is x * 2 + 8: "-1.5dB" gives 5 and "4dB" gives
  // 16.
  const double entry = leadingNumber(trim) * 2 + 8;
  // Quarter steps (0.25 gives 8.5) and values beyond ±4 dB have no row, and -1 leaves the menu
  // without a selection.
  if (entry != std::floor(entry) || entry < 0 || entry >= kEntries) return -1;
  return int(entry);
}

void wpopup::dbmenu_Open() {
  for (int r = 0; r < kEntries; ++r) dbmenu_->addRow(speakerTrimText(uint8_t(r)));
}

void wpopup::Show(const QString& trim) {
  dbmenu_->setListIndex(entryOf(trim));
  move(pointer::position());
  show();
  activateWindow();
}

void wpopup::kok_Action() {
  if (dbmenu_->listIndex() >= 0) lumex_.Dbpopupclose(dbmenu_->text());
  hide();
}

void wpopup::kcancel_Action() { hide(); }

void wpopup::closeEvent(QCloseEvent* event) {
  // Closed is gone: the next click makes a new chooser.
  lumex_.forgetChooser(this);
  event->accept();
}

void wpopup::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Growth over the design size moves Assign right and down and moves Cancel only down, so both
  // keep their distances to the edges.
  const QSize grown = size() - kDesignSize;
  kok_->move(kAssign.topLeft() + QPoint(grown.width(), grown.height()));
  kcancel_->move(kCancel.topLeft() + QPoint(0, grown.height()));
}

} // namespace kzm1
