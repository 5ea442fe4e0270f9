#pragma once
// A pop-up menu as the program's own pop-up behaves: the selected row
// (`listIndex`, -1 for none) changes only when the user picks a row or code
// sets it, and every such change, by user or by code, raises the Change
// event (onChange). Filling and emptying the list raise nothing and select
// nothing: QComboBox selects row 0 by itself on the first addItem and emits on
// clear(), which this wrapper hides. A handler that must act on the user's
// pick alone (Qt's activated) asks userChoice() while Change runs.

#include "foundation/control.h"

#include <QComboBox>

namespace kzm1 {

class PopupMenu : public QComboBox, public EventSource {
  Q_OBJECT
public:
  explicit PopupMenu(QWidget* parent = nullptr);

  QStringList eventNames() const override {
    return {QStringLiteral("Open"), QStringLiteral("Change")};
  }

  int listIndex() const { return listIndex_; }
  // Selects a row (-1: none); a change raises Change. An index outside the
  // rows throws std::out_of_range.
  void setListIndex(int index);

  void addRow(const QString& text);
  void removeAllRows();
  int listCount() const { return count(); }
  QString list(int row) const; // throws std::out_of_range outside the rows
  QString text() const;        // the selected row's text, or empty
  // True while the change being reported is the user's pick, false for a
  // selection made by code.
  bool userChoice() const { return userChoice_; }

protected:
  // Called after every change of the selection; raises Change.
  virtual void onChange();

private:
  void showSelection();

  int listIndex_ = -1;
  bool userChoice_ = false;
};

} // namespace kzm1
