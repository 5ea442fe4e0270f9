/*
 * Turns the socket's data-ready and error callbacks into the control's DataAvailable and Error
 * events, holding them back while a modal guard is active. A 50 ms timer retries until no guard is
 * active, then raises each waiting event once, error first; data is raised only if a datagram is
 * still pending.
 */
#include "shell/udp_socket1.h"

#include "foundation/modal_guard.h"

namespace kzm1 {

UDPSocket1Control::UDPSocket1Control(QObject* parent) : UdpSocketControl(parent) {
  deferred_.setInterval(50);
  connect(&deferred_, &QTimer::timeout, this, &UDPSocket1Control::runDeferred);
  setSocket(std::make_unique<QtUdpSocket>());
}

UDPSocket1Control::~UDPSocket1Control() {
  // The socket may still report while it closes; nobody listens any more.
  socket_->onDataAvailable = nullptr;
  socket_->onError = nullptr;
}

// Clearing the old socket's callbacks first stops a replaced socket from calling into this
// control.
void UDPSocket1Control::setSocket(std::unique_ptr<UdpSocket> socket) {
  if (socket_) {
    socket_->onDataAvailable = nullptr;
    socket_->onError = nullptr;
  }
  socket_ = std::move(socket);
  socket_->onDataAvailable = [this] { dataAvailable(); };
  socket_->onError = [this] { error(); };
}

void UDPSocket1Control::dataAvailable() {
  if (ModalGuard::active()) {
    dataDeferred_ = true;
    deferred_.start();
    return;
  }
  raiseEvent(QStringLiteral("DataAvailable"));
}

void UDPSocket1Control::error() {
  if (ModalGuard::active()) {
    errorDeferred_ = true;
    deferred_.start();
    return;
  }
  raiseEvent(QStringLiteral("Error"));
}

// The timer keeps firing while a guard stays active; exchange clears each flag so repeated
// deferrals become one event.
void UDPSocket1Control::runDeferred() {
  if (ModalGuard::active()) return;
  deferred_.stop();
  if (std::exchange(errorDeferred_, false)) raiseEvent(QStringLiteral("Error"));
  if (std::exchange(dataDeferred_, false) && socket_->hasPendingDatagram())
    raiseEvent(QStringLiteral("DataAvailable"));
}

} // namespace kzm1
