#pragma once
// The key-function selector: a pop-up menu that stands for one assignable key
// of the unit and holds its two function numbers, func1 for bank A and func2
// for bank B (a function number is a row of the selector's list). It shows
// the function of the bank in view as its selected row, fills its rows by
// asking its owner one entry at a time (getknob on index 15, getuser12 on 14,
// 16 and 17, getuser8 on the others) and reports the user's choice with
// change1. Every change of the selected row, by the user or by code, stores
// the row into the function of the bank in view; change1 follows only while
// `active` is true (Loadindex clears it while it selects a row itself).

#include "foundation/control.h"
#include "foundation/popup_menu.h"

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

// What a selector needs of its window besides the answers to its queries.
class QzpopupOwner {
public:
  virtual ~QzpopupOwner() = default;
  // The version of the key-function lists the program knows (main.userversion).
  virtual void setUserversion(int32_t version) = 0;
};

class qzpopup : public PopupMenu, public SelfOpening {
  Q_OBJECT
  Q_PROPERTY(int func1 MEMBER func1)
  Q_PROPERTY(int func2 MEMBER func2)
  Q_PROPERTY(int bankp MEMBER bankp)
  Q_PROPERTY(bool active MEMBER active)
  Q_PROPERTY(int vorta MEMBER vorta)
  Q_PROPERTY(int version MEMBER version)

public:
  explicit qzpopup(QWidget* parent = nullptr);

  QStringList eventNames() const override;

  // The owner of every selector that has none of its own: the main window.
  static QzpopupOwner& mainOwner();
  void setOwner(QzpopupOwner* owner) { owner_ = owner; }

  // Open: fills the list; keys 0 to 7 take their default functions.
  void ownOpen() override;

  void Setlist();
  void Setbank(int32_t bank);
  void Loadindex(int32_t row);
  void Setversion(int32_t v);
  void Setvorta(int32_t m);
  // The names of the functions as the list holds them: bank A's, and for
  // keys 0 to 7 bank B's; "" for a function the list has no row for.
  QStringList getkeyname() const;
  // The function of the last row named `name` (letter case ignored); a name
  // no row has, or one with characters beyond Latin-1, leaves it.
  void SetFunc1(const QString& name);
  void SetFunc2(const QString& name);

  int32_t func1 = 0;
  int32_t func2 = 0;
  int32_t bankp = 0;
  bool active = true;
  int32_t vorta = 0;
  int32_t version = 3;

protected:
  // The Change handling.
  void onChange() override;

private:
  QString rowName(int32_t row) const; // "" for a row the list lacks
  int32_t lastRowNamed(const QString& name, int32_t otherwise) const;

  QzpopupOwner* owner_;
};

} // namespace kzm1
