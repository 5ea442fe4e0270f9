/*
 * Keeps its own selected row in listIndex_ beside the combo box's current index and raises Change
 * only when that row changes. A user's choice arrives through activated and goes through
 * setListIndex like a choice by code; showSelection copies listIndex_ into the combo box with its
 * signals blocked.
 */
#include "foundation/popup_menu.h"

#include "foundation/error_policy.h"

#include <QSignalBlocker>
#include <stdexcept>

namespace kzm1 {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this](int row) {
    userChoice_ = true;
    // userChoice_ is true only while this call runs; an error from a Change handler goes to the
    // error policy instead of leaving the signal.
    guarded([&] { setListIndex(row); });
    userChoice_ = false;
  });
}

void PopupMenu::setListIndex(int index) {
  if (index < -1 || index >= count())
    throw std::out_of_range("pop-up row " + std::to_string(index) + " out of range");
  // Choosing the selected row again raises nothing but still puts the combo box back on it.
  if (index == listIndex_) {
    showSelection();
    return;
  }
  listIndex_ = index;
  showSelection();
  onChange();
}

void PopupMenu::addRow(const QString& text) {
  {
    const QSignalBlocker block(this);
    addItem(text);
  }
  // Adding to an empty combo box makes Qt select row 0; this puts it back on listIndex_, -1 when
  // none.
  showSelection();
}

void PopupMenu::removeAllRows() {
  {
    const QSignalBlocker block(this);
    clear();
  }
  // Clearing raises no Change, even when a row was selected.
  listIndex_ = -1;
}

QString PopupMenu::list(int row) const {
  if (row < 0 || row >= count())
    throw std::out_of_range("pop-up row " + std::to_string(row) + " out of range");
  return itemText(row);
}

QString PopupMenu::text() const { return listIndex_ >= 0 ? itemText(listIndex_) : QString(); }

void PopupMenu::onChange() { raiseEvent(QStringLiteral("Change")); }

void PopupMenu::showSelection() {
  if (currentIndex() == listIndex_) return;
  const QSignalBlocker block(this);
  setCurrentIndex(listIndex_);
}

} // namespace kzm1
