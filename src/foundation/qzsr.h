#pragma once
// Small text helpers shared by the whole program: hex texts of bytes and
// buffers, cutting a text at the first separator, the half-step text and the
// caption of a key-function code. (The file dialogs of this module are in
// qzsr_dialogs.h.)
//
// The split functions work on byte strings (protocol and file data) and on
// widget text alike: the first field is returned and removed from `s`
// together with its separator. A field that a separator ends is trimmed of
// white space (except by splitspace2); a text without the separator is
// returned whole, untrimmed, and `s` becomes empty.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kzm1::qzsr {

QByteArray byte2hex(uint8_t b);
// Two upper-case hex digits and a blank for each of the first `count` bytes
// (never past the end of `block`).
QByteArray mb2hex(const QByteArray& block, int32_t count);

QByteArray splittab(QByteArray& s);
QByteArray splitcomma(QByteArray& s);
QByteArray splitcolon(QByteArray& s);
QByteArray splitdot(QByteArray& s);
QByteArray splitzero(QByteArray& s);
QByteArray splitspace2(QByteArray& s);

QString splittab(QString& s);
QString splitcomma(QString& s);
QString splitcolon(QString& s);
QString splitdot(QString& s);
QString splitzero(QString& s);
QString splitspace2(QString& s);

// i x 0.5 - 7 with one decimal and no leading zero: 0 -> "-7.0", 13 -> "-.5".
QByteArray i2str(int32_t i);
// The caption a key shows for a key-function code, "???" for unknown codes.
QByteArray cmd2caption(int32_t code);

} // namespace kzm1::qzsr
