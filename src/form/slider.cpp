/*
 * Sends each valueChanged of a horizontal QSlider through the virtual Event_ValueChanged, whose
 * base version raises ValueChanged.
 */
#include "form/slider.h"

namespace kzm1 {

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  connect(this, &QSlider::valueChanged, this, [this] { Event_ValueChanged(); });
}

void Slider::Event_ValueChanged() { raiseEvent(QStringLiteral("ValueChanged")); }

} // namespace kzm1
