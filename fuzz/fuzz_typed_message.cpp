// The message typed into the port window: any text is either refused with a
// note or gives a message that runs from F0 to F7.

#include "check.h"
#include "link/sysex.h"
#include "link/typed_message.h"

using kzm1fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  const kzm1::TypedMessage m = kzm1::parseTypedMessage(text);
  check(m.error.isEmpty() || m.bytes.isEmpty());
  check(m.bytes.isEmpty() ||
        kzm1::checkFrame(kzm1::bytesOf(m.bytes)) != kzm1::FrameCheck::NotFramed);
  check(m.bytes.size() <= text.size() + 1);
  return 0;
}
