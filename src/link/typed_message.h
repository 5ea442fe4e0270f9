#pragma once
// The message a user types into the port window: blank-separated hex bytes.
// Each token of one or two hex digits is a byte; an empty token (a leading
// blank or two blanks in a row) is the byte 00; a blank at the very end adds
// nothing. Any other token, or a message that does not run from F0 to F7, is
// refused with a note saying why.

#include <QByteArray>

namespace kzm1 {

struct TypedMessage {
  QByteArray bytes; // the message to send; empty when nothing is to be sent
  QByteArray error; // why the text is refused; empty when it is not
};

TypedMessage parseTypedMessage(QByteArray text);

} // namespace kzm1
