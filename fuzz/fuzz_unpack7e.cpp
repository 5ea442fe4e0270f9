// The 7-bit packing of the 0x7E set: unpacking arbitrary received messages
// never reads past them and never yields more than the count, and whatever is
// packed unpacks to itself.

#include "check.h"
#include "link/sysex.h"

using kzm1fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> message(data, size);
  const kzm1::Payload7e p = kzm1::unpack7e(message);
  check(p.data.size() <= p.count);
  check(size < 6 || size_t(p.data.size()) + 6 <= size);

  const auto framed = kzm1::frame7e(0x36, message);
  check(framed.has_value() == (size <= 127));
  if (framed) {
    check(kzm1::checkFrame(kzm1::bytesOf(*framed)) == kzm1::FrameCheck::Ok);
    const kzm1::Payload7e back = kzm1::unpack7e(kzm1::bytesOf(*framed));
    check(back.count == int(size));
    check(back.data == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  }

  // A buffer with command, count and data in place, as the GPIO keys build
  // it. (A command above 0x7F is the caller's; the output refuses that frame.)
  QByteArray placed(reinterpret_cast<const char*>(data), qsizetype(size));
  if (kzm1::midi8bit(placed) && uint8_t(placed[3]) < 0x80)
    check(kzm1::checkFrame(kzm1::bytesOf(placed)) == kzm1::FrameCheck::Ok);
  return 0;
}
