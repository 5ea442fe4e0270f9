#pragma once
// The machine's interfaces as the network tests and the UDP fuzz target see
// them: the loopback, then one that is down (no address); the default is the
// loopback. Nothing chosen from it reaches the network.

#include "link/network_interfaces.h"

namespace kzm1test {

struct LoopbackInterfaces final : kzm1::NetworkInterfaces {
  QList<kzm1::NetInterface> all() const override {
    return {{"lo", QHostAddress(QHostAddress::LocalHost)}, {"down", QHostAddress()}};
  }
  QHostAddress defaultAddress() const override { return QHostAddress(QHostAddress::LocalHost); }
};

} // namespace kzm1test
