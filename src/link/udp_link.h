#pragma once
// The socket side of the network link: discovery broadcasts, datagrams to the
// selected unit (the UDP path of the 0x7D messages), binding to the chosen
// interface, reading, and the traffic log's rows for all of it. What it needs
// of the main window comes through UdpWindow.
//
// The addresses are constructor values: the program broadcasts to
// 255.255.255.255 and talks to units at port 10004 from local port 10008;
// tests give loopback addresses and free ports.

#include "link/network_interfaces.h"
#include "link/udp_socket.h"
#include "link/window_hooks.h"

#include <QByteArray>
#include <QHostAddress>
#include <cstdint>
#include <optional>

namespace kzm1 {

struct UdpTargets {
  QHostAddress discovery{QHostAddress::Broadcast}; // where discovery requests go
  uint16_t unitPort = 10004;                       // the units' port, for discovery too
  uint16_t localPort = 10008;                      // the port the socket binds to
};

// What the network link needs of the main window.
class UdpWindow {
public:
  virtual ~UdpWindow() = default;
  // The window's socket `UDPSocket1`.
  virtual UdpSocket& socket() = 0;
  // `main.fconnected`: a found unit is selected.
  virtual bool fconnected() const = 0;
  // The Set IP page's address text, where datagrams to the unit go.
  virtual QByteArray ipaddr() const = 0;
  // Inserts a line at the top of the traffic log `lbenetcom`, which keeps
  // the newest kLogRows lines.
  virtual void log(const QByteArray& line) = 0;
  static constexpr int32_t kLogRows = 5000;
};

class UdpLink final : public UdpPath {
public:
  // Data longer than this asks the user first (it is sent all the same).
  static constexpr qsizetype kLongDatagram = 300;

  explicit UdpLink(UdpWindow& window, UdpTargets targets = {});

  const UdpTargets& targets() const { return targets_; }

  // `main.Tx_udp`: one datagram to the discovery target, logged once it is
  // sent (a failed send shows as the socket's error row).
  void Tx_udp(const QByteArray& data);
  // `main.Tx_udpk`: one datagram to the selected unit, logged as Tx_udp
  // does; while none is selected, or its address is refused (unitAddress),
  // nothing is sent and the log says why.
  void Tx_udpk(const QByteArray& data) override;
  // `main.udpdisplay`: logs a datagram with its address.
  void udpdisplay(const QByteArray& data, const QHostAddress& address);

  // Closes the socket and binds it to the interface (none: the default one)
  // at the local port, then logs the outcome (`main.Chkconnect`). An
  // interface without an IPv4 address is not bound.
  bool bind(const std::optional<NetInterface>& iface);
  void Chkconnect();

  // Reads one waiting datagram and logs it; none when nothing waits.
  std::optional<Datagram> receive();
  // Logs the socket's last error.
  void socketError();

private:
  void askIfLong(const QByteArray& data);

  UdpWindow& window_;
  UdpTargets targets_;
};

} // namespace kzm1
