#pragma once
// The progress window `messw`: a small top-level window with the step number,
// the step's text, an item number and a "Skip" button. The load sequence and
// the upload of the unit image share it; it is made once, shown and hidden.
// It has no close box; a close by other means (the program quitting, the
// window system's own keys) only hides it, as a hidden window never blocks
// the program's quitting.

#include "link/window_hooks.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kzm1 {

class messw final : public QWidget, public ProgressWindow {
  Q_OBJECT
public:
  // "Skip" adds one to `state`'s step counter.
  explicit messw(WindowState& state);

  // "Skip": moves the load sequence on by one step, whatever its value.
  void BevelButton1_Action();
  // The step number, in decimal.
  void changestateno(int32_t n) override;
  void changeprocesslable(const QByteArray& text) override;
  // The item number, two digits at least (7 shows "07", 127 "127").
  void changestepno(int32_t n) override;

  void show() override { QWidget::show(); }
  void hide() override { QWidget::hide(); }
  bool isShown() const override { return !isHidden(); }

  QLabel* processlable() const { return processlable_; }
  QLabel* stepnum() const { return stepnum_; }
  QLabel* statenum() const { return statenum_; }
  QPushButton* BevelButton1() const { return skip_; }

private:
  WindowState& state_;
  QLabel* processlable_;
  QLabel* stepnum_;
  QLabel* statenum_;
  QPushButton* skip_;
};

} // namespace kzm1
