#include "link/udp_socket.h"

#include <QNetworkDatagram>
#include <QVariant>

namespace kzm1 {

int32_t udpErrorNumber(QAbstractSocket::SocketError error) {
  using E = QAbstractSocket;
  switch (error) {
  case E::SocketAddressNotAvailableError: // the address is not one of this machine's
    return udperror::kSelectNetwork;
  case E::UnsupportedSocketOperationError: // no IPv4 / IPv6 support
    return udperror::kNoDriver;
  case E::NetworkError:
  case E::RemoteHostClosedError:
    return udperror::kLostConnection;
  case E::AddressInUseError:
    return udperror::kPortInUse;
  case E::OperationError:
    return udperror::kNotConnected;
  case E::SocketAccessError: // a privileged port
    return udperror::kInvalidPort;
  case E::SocketResourceError:
    return udperror::kOutOfMemory;
  default:
    return int32_t(error) < 0 ? 0 : int32_t(error);
  }
}

QByteArray udpErrorText(int32_t number) {
  switch (number) {
  case udperror::kSelectNetwork:
    return "Select Different Network";
  case udperror::kNoDriver:
    return "No Driver";
  case udperror::kLostConnection:
    return "lost connection";
  case udperror::kPortInUse:
    return "Port in Use";
  case udperror::kNotConnected:
    return "Not connected";
  case udperror::kInvalidPort:
    return "Invalid Port";
  case udperror::kOutOfMemory:
    return "Out of Memory";
  default:
    return "Unknown Error";
  }
}

QtUdpSocket::QtUdpSocket() = default;
QtUdpSocket::~QtUdpSocket() = default;

bool QtUdpSocket::bind(const QHostAddress& address, uint16_t port) {
  close();
  // A new socket for every bind: a closed QUdpSocket keeps options and
  // notifiers of the old one.
  socket_ = std::make_unique<QUdpSocket>();
  QObject::connect(socket_.get(), &QUdpSocket::readyRead, [this] { reportDataAvailable(); });
  QObject::connect(socket_.get(), &QUdpSocket::errorOccurred,
                   [this](QAbstractSocket::SocketError e) {
                     error_ = udpErrorNumber(e);
                     reportError();
                   });
  // The port is this program's alone: a second program on it is an error,
  // not a silent share.
  if (!socket_->bind(address, port, QAbstractSocket::DontShareAddress)) {
    socket_.reset();
    return false;
  }
  socket_->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(routerHops_));
  socket_->setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(sendToSelf_ ? 1 : 0));
  return true;
}

void QtUdpSocket::close() {
  if (!socket_) return;
  // Closing reports nothing to the owner.
  QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
  socket_->close();
  socket_.reset();
}

bool QtUdpSocket::isBound() const {
  return socket_ && socket_->state() == QAbstractSocket::BoundState;
}

QHostAddress QtUdpSocket::localAddress() const {
  return socket_ ? socket_->localAddress() : QHostAddress();
}

uint16_t QtUdpSocket::localPort() const { return socket_ ? socket_->localPort() : 0; }

void QtUdpSocket::setOptions(int32_t routerHops, bool sendToSelf) {
  routerHops_ = routerHops;
  sendToSelf_ = sendToSelf;
}

bool QtUdpSocket::send(const QByteArray& data, const QHostAddress& to, uint16_t port) {
  if (!isBound()) {
    // QUdpSocket would bind itself to some port; the program binds only when
    // the user chooses an interface.
    fail(udperror::kNotConnected);
    return false;
  }
  if (to.isNull()) {
    fail(udperror::kSelectNetwork);
    return false;
  }
  // A failed write raises errorOccurred, which reports it.
  return socket_->writeDatagram(data, to, port) == data.size();
}

bool QtUdpSocket::hasPendingDatagram() const { return isBound() && socket_->hasPendingDatagrams(); }

std::optional<Datagram> QtUdpSocket::read() {
  if (!hasPendingDatagram()) return std::nullopt;
  const QNetworkDatagram d = socket_->receiveDatagram();
  if (!d.isValid()) return std::nullopt;
  return Datagram{d.data(), d.senderAddress(), uint16_t(d.senderPort())};
}

void QtUdpSocket::fail(int32_t number) {
  error_ = number;
  reportError();
}

} // namespace kzm1
