#pragma once
// The fixed key-function lists of the User Keys page: the knob's ten
// functions, the eight functions of the Page, Select and Ctrl keys, and the
// built-in demo names that stand in for the unit's own list when no unit is
// connected.

#include <QByteArray>
#include <QList>

namespace kzm1::keylists {

// The knob key (selector 15).
const QList<QByteArray>& knob();
// The selectors 14, 16 and 17.
const QList<QByteArray>& user12();
// Demo key-function names 0 to 53.
const QList<QByteArray>& demo();

} // namespace kzm1::keylists
