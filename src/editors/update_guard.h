#pragma once
// Holds main.lumexupdate true while the Lumex and Ravon controls are filled
// from an answer or a file, so their senders send nothing meanwhile, and
// makes it false again however the filling ends.

namespace kzm1 {

class UpdateGuard {
public:
  explicit UpdateGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~UpdateGuard() { flag_ = false; }
  UpdateGuard(const UpdateGuard&) = delete;
  UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
  bool& flag_;
};

} // namespace kzm1
