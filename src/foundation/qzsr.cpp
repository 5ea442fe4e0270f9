/*
 * Plain functions over byte strings and QString. The split family shares one template, so both
 * kinds of text are cut the same way; the other helpers turn numbers into short texts.
 */
#include "foundation/qzsr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kzm1::qzsr {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// A char is read as unsigned, so bytes of 0x80 and above compare as 128 to 255, never as negative
// codes.
int code(char c) { return uint8_t(c); }
int code(QChar c) { return c.unicode(); }

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Trims the ASCII white space only, so that byte strings and widget texts
// split the same way.
template <class S> S trimBlanks(const S& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(code(s[b]))) ++b;
  while (e > b && isBlank(code(s[e - 1]))) --e;
  return s.mid(b, e - b);
}

template <class S, class C> S splitAt(S& s, C separator, bool trim) {
  const qsizetype d = s.indexOf(separator);
  // With no separator, the rest is handed back as it is, untrimmed, and s is left empty, which
  // ends a caller's loop.
  if (d < 0) {
    S whole = s;
    s.clear();
    return whole;
  }
  S field = s.left(d);
  // d + 1 also drops the separator itself.
  s.remove(0, d + 1);
  return trim ? trimBlanks(field) : field;
}

} // namespace

QByteArray byte2hex(uint8_t b) {
  // The high nibble comes first: 171 gives "AB".
  const char digits[2] = {kHex[b >> 4], kHex[b & 15]};
  return QByteArray(digits, 2); // QByteArray{a, b} would be a bytes of b
}

QByteArray mb2hex(const QByteArray& block, int32_t count) {
  QByteArray out;
  // A count of zero or below gives n <= 0 and an empty text.
  const qsizetype n = std::min<qsizetype>(count, block.size());
  for (qsizetype i = 0; i < n; ++i) out += byte2hex(uint8_t(block[i])) + ' ';
  return out;
}

QByteArray splittab(QByteArray& s) { return splitAt(s, '\t', true); }
QByteArray splitcomma(QByteArray& s) { return splitAt(s, ',', true); }
QByteArray splitcolon(QByteArray& s) { return splitAt(s, ':', true); }
QByteArray splitdot(QByteArray& s) { return splitAt(s, '.', true); }
QByteArray splitzero(QByteArray& s) { return splitAt(s, '\0', true); }
// This cuts at a single blank and does not trim, so a run of blanks yields empty fields: "a  b"
// gives "a", then "", then "b".
QByteArray splitspace2(QByteArray& s) { return splitAt(s, ' ', false); }

QString splittab(QString& s) { return splitAt(s, QChar('\t'), true); }
QString splitcomma(QString& s) { return splitAt(s, QChar(','), true); }
QString splitcolon(QString& s) { return splitAt(s, QChar(':'), true); }
QString splitdot(QString& s) { return splitAt(s, QChar('.'), true); }
QString splitzero(QString& s) { return splitAt(s, QChar(u'\0'), true); }
QString splitspace2(QString& s) { return splitAt(s, QChar(' '), false); }

QByteArray i2str(int32_t i) {
  // Tenths, rounded half away from zero like the "-#.0" format.
  const int64_t tenths = int64_t(i) * 5 - 70;
  const int64_t mag = std::llabs(tenths);
  QByteArray out;
  if (tenths < 0) out += '-';
  // Zero whole units print nothing before the dot: 5 tenths gives ".5".
  if (mag / 10 != 0) out += QByteArray::number(qlonglong(mag / 10));
  out += '.';
  out += char('0' + mag % 10);
  return out;
}

QByteArray cmd2caption(int32_t code) {
  switch (code) {
  case 1:
    return "[]";
  case 2:
    return "||";
  case 3:
    return ">";
  case 4:
    return "<";
  case 5:
    return ">>";
  case 6:
    return "<<";
  case 11:
    return "Goto";
  case 18:
    return "On";
  case 19:
    return "Off";
  case 20:
    return "Rhs";
  case 21:
    return "Auto";
  case 22:
    return "Man";
  case 23:
    return "Rvw";
  case 128:
    return "-";
  case 129:
    return "+";
  case 130:
    return "||<";
  case 131:
    return "|<";
  case 132:
    return ">|";
  case 133:
    return "M. In";
  case 134:
    return "M.Out";
  case 135:
    return ">||";
  case 136:
    return "Loop";
  case 137:
    return "10>";
  case 138:
    return "<10";
  case 142:
    return "^";
  case 143:
    return "v";
  default:
    // Any code not listed, 0 included, falls here.
    return "???";
  }
}

} // namespace kzm1::qzsr
