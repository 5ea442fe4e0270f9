#pragma once
// The machine's network interfaces as the interface choice lists them: in the
// platform's order, each with the IPv4 address the socket binds to. The real
// list asks Qt; tests give their own (loopback) addresses.

#include <QHostAddress>
#include <QList>
#include <QString>

namespace kzm1 {

struct NetInterface {
  QString name;
  QHostAddress address; // its first IPv4 address; null when it has none
};

class NetworkInterfaces {
public:
  virtual ~NetworkInterfaces() = default;
  // Every interface of the machine, numbered from 0 in this order.
  virtual QList<NetInterface> all() const = 0;
  // The address of the interface the system sends through by default, or a
  // null address when the machine has none.
  virtual QHostAddress defaultAddress() const = 0;
};

class SystemNetworkInterfaces final : public NetworkInterfaces {
public:
  QList<NetInterface> all() const override;
  // The first interface that is up and running, not the loopback, with an
  // IPv4 address; else the loopback's.
  QHostAddress defaultAddress() const override;
};

} // namespace kzm1
