#pragma once
// The default-format chooser `popupw3`: a small floating window (it stays
// above the main window and never blocks it) in which the user picks the
// default format of one of the unit's outputs. A click in the format column
// of the Names page's output list opens it beside the pointer; "Assign"
// writes the chosen code and format name into that row and sends the three
// outputs' default formats at once, then closes the window; "Cancel" only
// hides it; the close box closes it. A closed chooser is gone: the names
// editor makes a new one at the next Show, and keeps one at most.
//
//   chooser.Show(popupw3::kDefaultFormat, row);

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace kzm1 {

class BevelButton;
class Main;
class NamesEditor;
class PopupMenu;

class popupw3 final : public QWidget {
  Q_OBJECT
public:
  // The kinds of choice: only the default format of an output is defined.
  static constexpr int32_t kDefaultFormat = 1;
  static constexpr QSize kDesignSize{169, 64};

  // A window of the main window's, which stays above it.
  popupw3(Main& main, NamesEditor& names);

  // Sets the window up for a choice of the kind for a row of the output list
  // and shows it, its left edge 10 pixels right of the pointer and its top at
  // the pointer. A code that names no format selects nothing.
  void Show(int32_t kind, int32_t row);
  // The chosen format into the row, then the default formats to the unit;
  // with nothing chosen, neither. Closes the window in any case.
  void kassign_Action();
  // Hides the window; nothing is written or sent.
  void kcancel_Action();

  // The kind of choice and, for kDefaultFormat, the row of the output list.
  int32_t wtype = 0;
  int32_t param1 = 0;

  PopupMenu* pop() const { return pop_; }
  BevelButton* kassign() const { return kassign_; }
  BevelButton* kcancel() const { return kcancel_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  Main& main_;
  NamesEditor& names_;
  PopupMenu* pop_;
  BevelButton* kassign_;
  BevelButton* kcancel_;
};

} // namespace kzm1
