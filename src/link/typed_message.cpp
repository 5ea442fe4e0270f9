/*
 * Cuts the typed text into blank-separated tokens with splitspace2 and turns each token into one
 * byte. The result must then pass the framing check. Any refusal clears the bytes, so a message
 * with an error never carries anything to send.
 */
#include "link/typed_message.h"

#include "foundation/qzsr.h"
#include "link/sysex.h"

namespace kzm1 {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<uint8_t> tokenByte(const QByteArray& token) {
  if (token.isEmpty()) return 0;
  // Three or more digits cannot fit in a byte.
  if (token.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : token) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    // "7e" gives 7*16 + 14 = 126.
    value = value * 16 + d;
  }
  return uint8_t(value);
}

} // namespace

TypedMessage parseTypedMessage(QByteArray text) {
  TypedMessage out;
  while (!text.isEmpty()) {
    const QByteArray token = qzsr::splitspace2(text);
    const auto b = tokenByte(token);
    if (!b) {
      out.error = "not a hex byte: \"" + token + "\"";
      out.bytes.clear();
      return out;
    }
    out.bytes.append(char(*b));
  }
  // Only the framing is enforced here: a byte above 0x7F between F0 and F7 passes this parse.
  // Empty text gives neither bytes nor an error.
  if (!out.bytes.isEmpty() && checkFrame(bytesOf(out.bytes)) == FrameCheck::NotFramed) {
    out.error = "the message must begin with F0 and end with F7";
    out.bytes.clear();
  }
  return out;
}

} // namespace kzm1
