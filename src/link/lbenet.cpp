/*
 * Sets up the found-units list's columns when it opens and adds one row for each discovery answer,
 * refusing a full list or a serial already listed; findSerial is the duplicate test that addUnit
 * uses.
 */
#include "link/lbenet.h"

#include "foundation/bytes.h"
#include "link/udp_datagram.h"

namespace kzm1 {

lbenet::lbenet(QWidget* parent) : ListBox(parent) {}

QStringList lbenet::eventNames() const { return ListBox::eventNames() << QStringLiteral("open1"); }

void lbenet::ownOpen() {
  setHasHeading(true);
  setGridLinesHorizontal(2);
  setGridLinesVertical(2);
  setColumnCount(6);
  setColumnWidths(QStringLiteral("100,80,60,110,90,210,80"));
  const char* headings[] = {"device",     "Unit Name",  "Format", "IP Address",
                            "Build Date", "Serial No.", "6"};
  for (int c = 0; c < 7; ++c) setHeading(c, QString::fromLatin1(headings[c]));
  // Raised last, so a handler of open1 sees the headings and widths already set.
  raiseEvent(QStringLiteral("open1"));
}

int32_t lbenet::findSerial(const QByteArray& serialRaw) const {
  for (int32_t r = 0; r < listCount(); ++r)
    if (equalsNoCase(toBytes(cell(r, SerialRaw)), serialRaw)) return r;
  return -1;
}

int32_t lbenet::addUnit(const DiscoveryAnswer& a, const QByteArray& sender) {
  // At kMaxUnits rows nothing more is added, whatever the serial.
  if (listCount() >= kMaxUnits || findSerial(a.serialRaw) >= 0) return -1;
  addRow(fromBytes(a.device));
  // addRow puts the device text in column 0, and lastIndex is that new row.
  const int32_t row = lastIndex();
  setCell(row, BuildDate, fromBytes(a.buildDate));
  setCell(row, UnitName, fromBytes(a.unitName));
  setCell(row, Format, fromBytes(a.format));
  setCell(row, SerialHex, fromBytes(a.serialHex));
  setCell(row, SerialRaw, fromBytes(a.serialRaw));
  setCell(row, IpAddress, fromBytes(sender));
  setListIndex(row);
  return row;
}

} // namespace kzm1
