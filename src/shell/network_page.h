#pragma once
// The main window's side of the network link and of the Set IP page: the
// handlers of the Connect page's hidden Ethernet group (`net`, `scan`,
// `ksend1`, `lbdiscover`, `comtype`), of the socket `UDPSocket1` and of the
// Set IP page's "Read" and "Set", and the window's UDP path for the 0x7D
// messages (`Tx_udpk`).
//
// Start-up (the assembly's): registerNetworkKinds() into the window's kinds
// before the window is created (the list of found units and the working
// socket are control kinds); installNetworkPage() once the window exists and
// before it opens (`net_Open` runs at its opening). The window owns the page,
// and what it registered goes with it. The Link must outlive the window.

#include "link/network_interfaces.h"
#include "link/udp_link.h"

#include <functional>
#include <memory>

namespace kzm1 {

class KindRegistry;
class Link;
class Main;

struct NetworkOptions {
  // Where discovery requests and unit datagrams go, and the local port.
  UdpTargets targets;
  // The interfaces the choice lists (not owned); null: the machine's own.
  NetworkInterfaces* interfaces = nullptr;
  // The socket behind `UDPSocket1`; null: Qt's (tests put a loopback-only one here).
  std::function<std::unique_ptr<UdpSocket>()> socket;
};

// Registers the kinds `lbenet` and the working `UDPSocket`.
void registerNetworkKinds(KindRegistry& kinds);

// Registers the window methods of the network link and of the Set IP page
// (set_ip_page.h) and puts the window's UDP path into the link's hooks.
void installNetworkPage(Main& main, Link& link, NetworkOptions options = {});

} // namespace kzm1
