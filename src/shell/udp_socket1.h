#pragma once
// The main window's UDP socket `UDPSocket1`: the design's socket control
// (port, router hops, sending to itself) with a working socket behind it. A
// waiting datagram raises DataAvailable and a socket error raises Error.
//
// While a message box or modal dialog is open neither event runs: they wait
// until the box is closed, then run once (a datagram read then lets the next
// one raise DataAvailable again).

#include "form/udp_socket_control.h"
#include "link/udp_socket.h"

#include <QTimer>
#include <memory>

namespace kzm1 {

class UDPSocket1Control : public UdpSocketControl {
  Q_OBJECT
public:
  explicit UDPSocket1Control(QObject* parent = nullptr);
  ~UDPSocket1Control() override;

  UdpSocket& socket() { return *socket_; }
  // Replaces the socket (tests put a loopback-only or scripted one here).
  void setSocket(std::unique_ptr<UdpSocket> socket);

  // The action of the 50 ms timer that runs while events wait for a modal
  // box to close: once none is open, raises what waited. Tests call it.
  void runDeferred();

private:
  void dataAvailable();
  void error();

  std::unique_ptr<UdpSocket> socket_;
  QTimer deferred_;
  bool dataDeferred_ = false;
  bool errorDeferred_ = false;
};

} // namespace kzm1
