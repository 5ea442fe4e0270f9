#pragma once
// While a message box or modal dialog is open, Qt runs a nested event loop in
// which the 50 ms timers and socket reads would fire and re-enter the load
// sequence and the input poll. The program's own model blocks instead, so the
// dialog seam holds a ModalGuard for as long as a box is open and every timer
// and socket handler checks ModalGuard::active() first.

namespace kzm1 {

class ModalGuard {
public:
  ModalGuard();
  ~ModalGuard();
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  static bool active();

private:
  static int depth_;
};

} // namespace kzm1
