#pragma once
// The window's UDP socket as a control, as the design gives it (port, router
// hops, sending to itself) with its events DataAvailable and Error. The
// network link replaces this kind with its working socket.

#include "foundation/control.h"

#include <QObject>

namespace kzm1 {

class UdpSocketControl : public QObject, public EventSource {
  Q_OBJECT
  Q_PROPERTY(int Port MEMBER port)
  Q_PROPERTY(int RouterHops MEMBER routerHops)
  Q_PROPERTY(bool SendToSelf MEMBER sendToSelf)
public:
  explicit UdpSocketControl(QObject* parent = nullptr) : QObject(parent) {}
  QStringList eventNames() const override {
    return {QStringLiteral("DataAvailable"), QStringLiteral("Error")};
  }

  int port = 0;
  int routerHops = 32;
  bool sendToSelf = false;
};

} // namespace kzm1
