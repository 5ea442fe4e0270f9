#pragma once
// The program's unit image next to what the simulated unit holds: after a
// full read, every array a read fills must equal the unit's set-up.

#include "link/link.h"
#include "support/simulated_unit.h"

#include <QStringList>

namespace kzm1test {

template <size_t N> QByteArray image(const std::array<uint8_t, N>& a, size_t first, size_t count) {
  return QByteArray(reinterpret_cast<const char*>(a.data()) + first, qsizetype(count));
}

// The fields of the image that differ from the unit's set-up, as "name: image
// hex != unit hex"; empty when the read brought all of them.
inline QStringList imageDiffers(const kzm1::Link& link, const UnitSetup& s) {
  const kzm1::Midi7d& d = link.midi7d;
  const std::pair<const char*, std::pair<QByteArray, QByteArray>> fields[] = {
      {"trims 1-8",
       {image(d.maintrim, 0, 8) + image(d.alttrim, 0, 8) + image(d.minitrim, 0, 8), s.trims1to8}},
      {"trims 9-16",
       {image(d.maintrim, 8, 8) + image(d.alttrim, 8, 8) + image(d.minitrim, 8, 4), s.trims9to16}},
      {"nvram", {image(d.nvramconfig, 0, 64), s.nvram}},
      {"gains", {image(d.dorvigain, 0, 32), s.gains}},
      {"mutes", {image(d.dorvimute, 0, 5), s.mutes}},
      {"configu", {image(d.configu, 0, 32), s.configu}},
      {"autosetup", {image(link.midi7e.autosetup, 0, 32), s.autosetup}},
  };
  QStringList out;
  for (const auto& [name, pair] : fields)
    if (pair.first != pair.second)
      out << QStringLiteral("%1: %2 != %3")
                 .arg(QLatin1String(name), QLatin1String(pair.first.toHex()),
                      QLatin1String(pair.second.toHex()));
  return out;
}

} // namespace kzm1test
