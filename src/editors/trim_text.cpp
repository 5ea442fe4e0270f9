/*
 * Converts trims between number and text: dBText writes a value with up to 15 significant digits
 * followed by "dB", and leadingNumber reads back the ASCII number that starts a text.
 */
#include "editors/trim_text.h"

namespace kzm1 {

QString dBText(double dB) {
  // + 0.0 turns a negative zero into 0.
  return QString::number(dB + 0.0, 'g', 15) + QStringLiteral("dB");
}

double leadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  qsizetype digits = 0;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  }
  // A lone sign or "." yields 0.
  if (digits == 0) return 0;
  return text.mid(start, i - start).toDouble();
}

} // namespace kzm1
