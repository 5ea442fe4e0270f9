#pragma once
// A pointer position of the test's choosing for the life of the object:
//
//   ScopedPointer pointer({300, 200});
//   pointer.at = {40, 60};   // moves it

#include "foundation/pointer.h"

namespace kzm1test {

class ScopedPointer final : public kzm1::PointerSource {
public:
  explicit ScopedPointer(QPoint position = {}) : at(position) { kzm1::pointer::install(this); }
  ~ScopedPointer() override { kzm1::pointer::install(nullptr); }
  ScopedPointer(const ScopedPointer&) = delete;
  ScopedPointer& operator=(const ScopedPointer&) = delete;

  QPoint position() const override { return at; }
  QPoint at;
};

} // namespace kzm1test
