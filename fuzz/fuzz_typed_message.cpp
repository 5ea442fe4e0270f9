// The message typed into the port window: any text is either refused with a
// note or gives a message that runs from F0 to F7.

#include "link/sysex.h"
#include "link/typed_message.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  const kzm1::TypedMessage m = kzm1::parseTypedMessage(text);
  if (!m.error.isEmpty() && !m.bytes.isEmpty()) std::abort();
  if (!m.bytes.isEmpty() && kzm1::checkFrame(kzm1::bytesOf(m.bytes)) == kzm1::FrameCheck::NotFramed)
    std::abort();
  if (m.bytes.size() > text.size() + 1) std::abort();
  return 0;
}
