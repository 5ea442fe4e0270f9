#pragma once
// The trim chooser `wpopup` of the Lumex page: a small window, modal to the
// application while shown (show() returns at once, so nothing waits on it),
// in which the user picks a trim for one output of the list lb_lumex. A
// click on a row's "Trim" cell opens it with its top-left corner at the
// pointer and that cell's trim selected; "Assign" writes the chosen entry's
// text into the cell and hides the window; "Cancel" hides it. The close box
// closes it: the Lumex editor forgets it and makes a new one at the next
// click, and keeps one at most. Neither button takes Return or Escape.
//
//   chooser.Show(list->cell(row, 2));   // Assign writes into row lumex_row

#include <QWidget>
#include <cstdint>

namespace kzm1 {

class LumexEditor;
class Main;
class PopupMenu;
class PushButton;

class wpopup final : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kDesignSize{157, 84};
  // -4dB to 4dB in half steps: entry r is (r - 8) / 2 dB.
  static constexpr int kEntries = 17;

  // A window of the main window's.
  wpopup(Main& main, LumexEditor& lumex);

  // The entry of a trim text: its leading number x 2 + 8; -1 for a number
  // no entry has.
  static int entryOf(const QString& trim);

  // Fills dbmenu with the 17 entries, -4dB first.
  void dbmenu_Open();
  // Selects the entry of `trim` (none for a trim no entry has), moves the
  // window's top-left corner to the pointer and shows it.
  void Show(const QString& trim);
  // The selected entry's text into the remembered row, then hides. With no
  // entry selected it only hides.
  void kok_Action();
  // Hides; nothing is written.
  void kcancel_Action();

  PopupMenu* dbmenu() const { return dbmenu_; }
  PushButton* kok() const { return kok_; }
  PushButton* kcancel() const { return kcancel_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  LumexEditor& lumex_;
  PopupMenu* dbmenu_;
  PushButton* kok_;
  PushButton* kcancel_;
};

} // namespace kzm1
