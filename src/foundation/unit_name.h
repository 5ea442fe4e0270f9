#pragma once
// The bytes of a name sent to the unit. The unit's names are 7-bit text, one
// byte per character, and a 0x7D payload carries no byte at or above 0x80, so
// every name the program sends goes through unitName, one code point at a
// time: 0x20 to 0x7E stay, the C0 controls (TAB, CR, LF, NUL, ...) and DEL
// are dropped, anything else (Latin-1 letters, characters beyond Latin-1, C1
// controls) becomes "?". Only then is the name cut to its width, so a cut
// name is as long as the unit shows it.
//
//   unitName(u"Café 2")      // "Caf? 2"
//   unitName(u"Kitchen", 3)  // "Kit"
//
// The text in the program's lists and fields keeps what the user typed; only
// what goes on the wire is converted.

#include <QByteArray>
#include <QString>

namespace kzm1 {

// `width` < 0: no cut.
QByteArray unitName(const QString& text, qsizetype width = -1);

} // namespace kzm1
