#pragma once
// The font face of the key captions. Every key's Open sets it to "tahoma"
// again; where that face is missing the keys draw in DejaVu Sans (or Qt's
// default face).

#include <QFont>
#include <QString>

namespace kzm1::colors {

QString& textfont();

// The caption font: face textfont(), `size` pixels high (the keys lay their
// captions out in pixels), underlined when asked.
QFont keyFont(int size, bool underline);

} // namespace kzm1::colors
