#pragma once
// The network link's UDP socket as the program uses it: bind to a local
// address and port, close, send and read single datagrams, and report errors
// by the numbers the traffic log shows. QtUdpSocket is the real one; tests
// put their own behind the same interface (or wrap the real one bound to
// loopback).
//
// A send on a socket that is not bound sends nothing and reports error 106
// ("Not connected"): the socket is bound only when the user chooses an
// interface, never implicitly by a send.

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kzm1 {

struct Datagram {
  QByteArray data;
  QHostAddress sender;
  uint16_t senderPort = 0;
};

// The error numbers of the traffic log's "UDP1 Error: " rows.
namespace udperror {
inline constexpr int32_t kSelectNetwork = 65;
inline constexpr int32_t kNoDriver = 100;
inline constexpr int32_t kLostConnection = 102;
inline constexpr int32_t kPortInUse = 105;
inline constexpr int32_t kNotConnected = 106;
inline constexpr int32_t kInvalidPort = 107;
inline constexpr int32_t kOutOfMemory = 108;
} // namespace udperror

// The log number of a Qt socket error: the ones the table knows map onto it,
// the others keep Qt's own number (all below 65), which the log shows as
// "Unknown Error".
int32_t udpErrorNumber(QAbstractSocket::SocketError error);
// The text beside an error number in the log.
QByteArray udpErrorText(int32_t number);

class UdpSocket {
public:
  virtual ~UdpSocket() = default;

  // Closes the socket and binds it anew; false when the bind failed (the
  // error is reported too).
  virtual bool bind(const QHostAddress& address, uint16_t port) = 0;
  virtual void close() = 0;
  virtual bool isBound() const = 0;
  virtual QHostAddress localAddress() const = 0;
  virtual uint16_t localPort() const = 0;
  // Multicast hops and loopback of the design; applied at the next bind.
  virtual void setOptions(int32_t routerHops, bool sendToSelf) = 0;

  // Sends one datagram; false when it was not sent (the error is reported).
  virtual bool send(const QByteArray& data, const QHostAddress& to, uint16_t port) = 0;
  virtual bool hasPendingDatagram() const = 0;
  // Reads one pending datagram, or none.
  virtual std::optional<Datagram> read() = 0;

  // The number of the last error (udpErrorNumber), 0 before any.
  virtual int32_t errorNumber() const = 0;

  // Called when a datagram is waiting and after each error.
  std::function<void()> onDataAvailable;
  std::function<void()> onError;

protected:
  void reportDataAvailable() {
    if (onDataAvailable) onDataAvailable();
  }
  void reportError() {
    if (onError) onError();
  }
};

class QtUdpSocket final : public UdpSocket {
public:
  QtUdpSocket();
  ~QtUdpSocket() override;

  bool bind(const QHostAddress& address, uint16_t port) override;
  void close() override;
  bool isBound() const override;
  QHostAddress localAddress() const override;
  uint16_t localPort() const override;
  void setOptions(int32_t routerHops, bool sendToSelf) override;
  bool send(const QByteArray& data, const QHostAddress& to, uint16_t port) override;
  bool hasPendingDatagram() const override;
  std::optional<Datagram> read() override;
  int32_t errorNumber() const override { return error_; }

private:
  void fail(int32_t number);

  std::unique_ptr<QUdpSocket> socket_;
  int32_t error_ = 0;
  int32_t routerHops_ = 32;
  bool sendToSelf_ = false;
};

} // namespace kzm1
