#include "form/slider.h"

namespace kzm1 {

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  connect(this, &QSlider::valueChanged, this,
          [this] { raiseEvent(QStringLiteral("ValueChanged")); });
}

} // namespace kzm1
