#pragma once
// Texts of trims and counts on the Cal and Lumex pages.

#include <QByteArray>
#include <QString>

namespace kzm1 {

// A number in its shortest decimal form followed directly by "dB": -0.5dB,
// 0dB, 1.5dB, 20dB (no plus sign, no blank, no trailing zeros).
QString dBText(double dB);

// The number at the start of a text (blanks before it allowed, a sign, digits
// and a fraction), 0 when the text does not begin with one.
double leadingNumber(const QString& text);

} // namespace kzm1
