// Whatever the network socket reads: a discovery answer is taken apart
// without reading past the datagram, and every datagram gets its log line.

#include "link/udp_datagram.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray datagram(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const auto a = kzm1::parseDiscoveryAnswer(datagram)) {
    if (a->serialRaw.size() > 10 || !datagram.contains(a->serialRaw)) std::abort();
    if (a->serialHex.count(' ') != a->serialRaw.size()) std::abort();
    for (const QByteArray* f : {&a->device, &a->buildDate, &a->unitName, &a->format})
      if (!datagram.contains(*f)) std::abort();
  }
  const QByteArray line = kzm1::udpLogLine("192.0.2.1", datagram);
  if (!line.startsWith("192.0.2.1")) std::abort();
  const bool p2 = size >= 2 && (data[0] | 0x20) == 'p' && data[1] == '2';
  const qsizetype expected = 9 + (p2 ? 3 + 3 * (qsizetype(size) - 2) : qsizetype(size));
  if (line.size() != expected) std::abort();
  return 0;
}
