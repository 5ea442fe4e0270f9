#pragma once
// The network link's state (`enet_var`): which path the 0x7D messages with a
// payload take, the chosen interface and the unit selected in the list of
// found units.

#include "link/network_interfaces.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace kzm1 {

class ListBox;

struct EnetVar {
  // true: 0x7D messages with a payload go over MIDI; false: by UDP.
  bool midicom = true;
  // The interface chosen in `net`; none stands for the default one.
  std::optional<NetInterface> iface;
  // The selected unit, copied from its row of the list of found units.
  QByteArray ip_address;
  QByteArray sunit;
  QByteArray sdevice;
  QByteArray smacaddr;
  int32_t ip_port = 0;

  // Copies row `row` of the list of found units into the selection and
  // returns the selection text. `column` is not used.
  QByteArray Updselection(const ListBox& list, int32_t column, int32_t row);
};

} // namespace kzm1
