#include "link/enet_var.h"

#include "foundation/bytes.h"
#include "foundation/list_box.h"
#include "link/lbenet.h"

namespace kzm1 {

QByteArray EnetVar::Updselection(const ListBox& list, int32_t, int32_t row) {
  using C = lbenet::Column;
  bool ok = false;
  ip_port = list.cell(row, C::Port).toInt(&ok, 16);
  if (!ok) ip_port = 0;
  ip_address = toBytes(list.cell(row, C::IpAddress));
  sunit = toBytes(list.cell(row, C::UnitName));
  smacaddr = toBytes(list.cell(row, C::MacAddress));
  // The unit name again: the device column is not what the unit is called.
  sdevice = sunit;
  return sdevice + ": " + sunit + ", IP Address: " + ip_address + ", Mac Address: " + smacaddr +
         ", Port: " + QByteArray::number(ip_port);
}

} // namespace kzm1
