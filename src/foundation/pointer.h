#pragma once
// The pointer-position seam: the mouse pointer's position on the screen, for
// the small windows that open beside it (the default-format chooser). The
// program asks Qt; tests install a source that answers a fixed point.
//
//   const QPoint at = pointer::position();

#include <QPoint>

namespace kzm1 {

class PointerSource {
public:
  virtual ~PointerSource() = default;
  // The pointer's position in global (screen) coordinates.
  virtual QPoint position() const = 0;
};

namespace pointer {

QPoint position();
// Installs a source (not owned); nullptr restores the real one.
void install(PointerSource* source);

} // namespace pointer
} // namespace kzm1
