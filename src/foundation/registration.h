#pragma once
// What a registration leaves behind: a handle that undoes it when it goes.
// An editor keeps the handles of the handlers and methods it registered, so
// they end with it and nothing can call into an editor that is gone.

#include <functional>
#include <utility>
#include <vector>

namespace kzm1 {

class Registration {
public:
  Registration() = default;
  explicit Registration(std::function<void()> undo) : undo_(std::move(undo)) {}
  ~Registration() { reset(); }
  Registration(Registration&& other) noexcept : undo_(std::exchange(other.undo_, {})) {}
  Registration& operator=(Registration&& other) noexcept {
    if (this != &other) {
      reset();
      undo_ = std::exchange(other.undo_, {});
    }
    return *this;
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

  // Undoes the registration now.
  void reset() {
    if (auto undo = std::exchange(undo_, {})) undo();
  }
  bool active() const { return bool(undo_); }

private:
  std::function<void()> undo_;
};

// The registrations of one owner, undone in reverse order when it goes.
class Registrations {
public:
  Registrations() = default;
  ~Registrations() { clear(); }
  Registrations(const Registrations&) = delete;
  Registrations& operator=(const Registrations&) = delete;

  void add(Registration r) { items_.push_back(std::move(r)); }
  Registrations& operator<<(Registration r) {
    add(std::move(r));
    return *this;
  }
  void clear() {
    while (!items_.empty()) items_.pop_back();
  }
  size_t size() const { return items_.size(); }

private:
  std::vector<Registration> items_;
};

} // namespace kzm1
