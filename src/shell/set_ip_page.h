#pragma once
// The Set IP page: "Read" asks the unit for its network address and mask,
// the unit's answer fills the two fields, and "Set" sends them back. Both go
// over MIDI as 0x7E messages.

#include "foundation/registration.h"

#include <QByteArray>

namespace kzm1 {

class Link;
class Main;

// Registers `kreadip_Action` and `ksetip_Action` (installNetworkPage does),
// for as long as `owner` keeps them.
void installSetIpPage(Main& main, Link& link, Registrations& owner);

// The unit's 0x7E address answer, for the window's UnitReadouts: the address
// into `ipaddr`, which is enabled with `ksetip`; the mask into `ipmask`,
// which is enabled.
void showIpAddress(Main& main, const QByteArray& text);
void showIpMask(Main& main, const QByteArray& text);

} // namespace kzm1
