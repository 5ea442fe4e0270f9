/*
 * Lists the interfaces in Qt's order, each with its first IPv4 address. It picks a default: the
 * first interface that is up and running, not loopback and has IPv4, else the first such loopback,
 * else a null address.
 */
#include "link/network_interfaces.h"

#include <QNetworkInterface>

namespace kzm1 {

namespace {

// Returns a null address for an interface with only IPv6 or no addresses.
QHostAddress firstIpv4(const QNetworkInterface& i) {
  for (const QNetworkAddressEntry& e : i.addressEntries())
    if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip();
  return {};
}

} // namespace

QList<NetInterface> SystemNetworkInterfaces::all() const {
  QList<NetInterface> out;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
    out.append({i.humanReadableName(), firstIpv4(i)});
  return out;
}

QHostAddress SystemNetworkInterfaces::defaultAddress() const {
  QHostAddress loopback;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const QHostAddress a = firstIpv4(i);
    if (a.isNull() || !i.flags().testFlag(QNetworkInterface::IsUp) ||
        !i.flags().testFlag(QNetworkInterface::IsRunning))
      continue;
    if (!i.flags().testFlag(QNetworkInterface::IsLoopBack)) return a;
    // Only the first qualifying loopback is kept, as the fallback.
    if (loopback.isNull()) loopback = a;
  }
  return loopback;
}

} // namespace kzm1
