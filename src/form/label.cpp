#include "form/label.h"

namespace kzm1 {

Label::Label(QWidget* parent) : QLabel(parent) { setAutoFillBackground(true); }

} // namespace kzm1
