/*
 * Implements the key-function selector. It fills its rows by raising one query event per entry,
 * and keeps the selected row in func1 or func2 depending on bankp. It also maps function names to
 * rows and back for the set-up file. Setbank and Loadindex show a bank's function without raising
 * change1, while onChange stores the user's pick. Selectors start with a shared owner that sets
 * userversion on the current main window.
 */
#include "editors/qzpopup.h"

#include "foundation/bytes.h"
#include "shell/main_window.h"

namespace kzm1 {

namespace {

class MainWindowOwner final : public QzpopupOwner {
public:
  void setUserversion(int32_t version) override {
    // With no current window the version is not stored.
    if (Main* m = Main::current()) m->userversion = version;
  }
};

// Functions of keys 0 to 7 in both banks until the unit's assignments arrive.
constexpr int32_t kDefaultFunctions[8] = {23, 28, 25, 26, 19, 24, 5, 20};

QString answerText(const QVariant& answer) {
  return answer.typeId() == QMetaType::QByteArray ? fromBytes(answer.toByteArray())
                                                  : answer.toString();
}

} // namespace

qzpopup::qzpopup(QWidget* parent) : PopupMenu(parent), owner_(&mainOwner()) {}

QzpopupOwner& qzpopup::mainOwner() {
  static MainWindowOwner owner;
  return owner;
}

QStringList qzpopup::eventNames() const {
  return PopupMenu::eventNames() + QStringList{QStringLiteral("change1"), QStringLiteral("getknob"),
                                               QStringLiteral("getuser8"),
                                               QStringLiteral("getuser12")};
}

void qzpopup::ownOpen() {
  Setlist();
  const int32_t index = controlIndex(this);
  // Only keys 0 to 7 take defaults, the same function in both banks: index 2 gets 25 for func1 and
  // func2, while other keys keep 0.
  if (index >= 0 && index < 8) func1 = func2 = kDefaultFunctions[index];
}

void qzpopup::onChange() {
  const int row = listIndex();
  // A cleared selection (-1) leaves both functions unchanged.
  if (row < 0) return;
  if (bankp == 1)
    func2 = row;
  else
    func1 = row;
  if (active) raiseEvent(QStringLiteral("change1"));
}

void qzpopup::Setlist() {
  removeAllRows();
  // Each rebuild first sets the list version to 5.
  owner_->setUserversion(5);
  const int32_t index = controlIndex(this);
  const QString query = index == 15                                 ? QStringLiteral("getknob")
                        : index == 14 || index == 16 || index == 17 ? QStringLiteral("getuser12")
                                                                    : QStringLiteral("getuser8");
  // Entries 0 to 100 are asked, 101 queries. An empty answer adds no row, so later rows move up
  // and a row number can be smaller than its entry number.
  for (int32_t entry = 0; entry <= 100; ++entry) {
    const QString text = answerText(raiseEvent(query, {entry}));
    if (!text.isEmpty()) addRow(text);
  }
}

void qzpopup::Setbank(int32_t bank) {
  bankp = bank;
  // A bank below 1 shows func1 and any other bank shows func2. onChange stores into func2 only
  // when bankp is exactly 1.
  Loadindex(bank < 1 ? func1 : func2);
}

void qzpopup::Loadindex(int32_t row) {
  active = false;
  // A function the list does not hold yet (the defaults before the lists
  // arrive) shows no selection and leaves both functions as they are.
  setListIndex(row >= 0 && row < listCount() ? row : -1);
  active = true;
}

void qzpopup::Setversion(int32_t v) {
  // An unchanged version skips the rebuild.
  if (v == version) return;
  version = v;
  Setlist();
}

void qzpopup::Setvorta(int32_t m) {
  vorta = m;
  Setlist();
}

QStringList qzpopup::getkeyname() const {
  const int32_t index = controlIndex(this);
  QStringList names{rowName(func1)};
  if (index >= 0 && index <= 7) names << rowName(func2);
  return names;
}

void qzpopup::SetFunc1(const QString& name) {
  // Setbank reselects the row of the bank in view, so the new function shows at once when it
  // belongs to that bank.
  func1 = lastRowNamed(name, func1);
  Setbank(bankp);
}

void qzpopup::SetFunc2(const QString& name) {
  func2 = lastRowNamed(name, func2);
  Setbank(bankp);
}

QString qzpopup::rowName(int32_t row) const {
  return row >= 0 && row < listCount() ? itemText(row) : QString();
}

int32_t qzpopup::lastRowNamed(const QString& name, int32_t otherwise) const {
  // The lists hold bytes: a name they cannot hold matches no row.
  for (const QChar c : name)
    if (c.unicode() > 0xFF) return otherwise;
  const QByteArray bytes = toBytes(name);
  int32_t found = otherwise;
  // The scan runs to the end, so the last match wins: rows 3 and 9 both named "Mute" give 9.
  for (int32_t row = 0; row < listCount(); ++row)
    if (equalsNoCase(toBytes(itemText(row)), bytes)) found = row;
  return found;
}

} // namespace kzm1
