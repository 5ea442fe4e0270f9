#pragma once
// The list of units found on the network (`lbenet`, its one instance
// `lbdiscover`): one row per unit, six shown columns and three hidden ones
// that carry the raw serial, the MAC address and the port. When it opens it
// sets its columns up and then raises its own event "open1".

#include "foundation/control.h"
#include "foundation/list_box.h"

namespace kzm1 {

struct DiscoveryAnswer;

class lbenet : public ListBox, public SelfOpening {
  Q_OBJECT
public:
  enum Column : int32_t {
    Device = 0,
    UnitName = 1,
    Format = 2,
    IpAddress = 3,
    BuildDate = 4,
    SerialHex = 5,
    SerialRaw = 6,  // hidden: the serial's bytes as they arrived
    MacAddress = 7, // hidden, never filled by the program
    Port = 8,       // hidden, hex text, never filled by the program
  };

  explicit lbenet(QWidget* parent = nullptr);

  QStringList eventNames() const override;
  void ownOpen() override;

  // Adds the unit of a discovery answer from `sender` and selects its row
  // (as code does: no CellClick), unless a row already holds its raw serial
  // or the list holds kMaxUnits rows (any host can answer a discovery).
  // Returns the new row, or -1 for a unit not added.
  int32_t addUnit(const DiscoveryAnswer& answer, const QByteArray& sender);
  static constexpr int32_t kMaxUnits = 256;
  // The row that holds this raw serial (letter case ignored), or -1.
  int32_t findSerial(const QByteArray& serialRaw) const;
};

} // namespace kzm1
