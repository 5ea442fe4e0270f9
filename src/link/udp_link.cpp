#include "link/udp_link.h"

#include "foundation/dialogs.h"
#include "foundation/qzsr.h"
#include "link/udp_datagram.h"

namespace kzm1 {

namespace {

QByteArray addressText(const QHostAddress& a) { return a.toString().toLatin1(); }

} // namespace

UdpLink::UdpLink(UdpWindow& window, UdpTargets targets)
    : window_(window), targets_(std::move(targets)) {}

void UdpLink::askIfLong(const QByteArray& data) {
  if (data.size() > kLongDatagram) dialogs::messageBox(QStringLiteral(" UDP Datagram to Log"));
}

void UdpLink::Tx_udp(const QByteArray& data) {
  askIfLong(data);
  window_.socket().send(data, targets_.discovery, targets_.unitPort);
  udpdisplay(data, targets_.discovery);
}

void UdpLink::Tx_udpk(const QByteArray& data) {
  if (!window_.fconnected()) {
    // Said in the log, so that a message meant for the unit is not lost
    // without a trace while an upload reports progress.
    QByteArray message = data;
    if (message.startsWith(kMidiDatagramTag))
      message.remove(0, qsizetype(sizeof kMidiDatagramTag) - 1);
    window_.log("UDP1 not sent (no unit selected): " +
                qzsr::mb2hex(message, int32_t(message.size())));
    return;
  }
  askIfLong(data);
  const QHostAddress unit(QString::fromLatin1(window_.ipaddr()));
  window_.socket().send(data, unit, targets_.unitPort);
  udpdisplay(data, unit);
}

void UdpLink::udpdisplay(const QByteArray& data, const QHostAddress& address) {
  window_.log(udpLogLine(addressText(address), data));
}

bool UdpLink::bind(const std::optional<NetInterface>& iface) {
  UdpSocket& s = window_.socket();
  s.close();
  const QHostAddress address = iface ? iface->address : QHostAddress(QHostAddress::AnyIPv4);
  const bool bound = !address.isNull() && s.bind(address, targets_.localPort);
  Chkconnect();
  return bound;
}

void UdpLink::Chkconnect() {
  const UdpSocket& s = window_.socket();
  if (s.isBound())
    window_.log("UDP1 connected to " + addressText(s.localAddress()) + "-" +
                QByteArray::number(s.localPort()));
  else
    window_.log("UDP1 connection failed!");
}

std::optional<Datagram> UdpLink::receive() {
  std::optional<Datagram> d = window_.socket().read();
  if (d) udpdisplay(d->data, d->sender);
  return d;
}

void UdpLink::socketError() {
  const int32_t n = window_.socket().errorNumber();
  window_.log("UDP1 Error: " + QByteArray::number(n) + " - " + udpErrorText(n));
}

} // namespace kzm1
