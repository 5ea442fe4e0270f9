/*
 * Sends, binds, reads and reports the network link through the socket the UdpWindow gives, and
 * puts every outcome in the window's log. A datagram is logged only after the socket accepts it.
 * Tx_udpk first needs a selected unit and an address that unitAddress accepts. bind always closes
 * the old socket before trying a new one, then lets Chkconnect log what the socket now reports.
 */
#include "link/udp_link.h"

#include "foundation/dialogs.h"
#include "foundation/qzsr.h"
#include "link/dotted_address.h"
#include "link/udp_datagram.h"

namespace kzm1 {

namespace {

QByteArray addressText(const QHostAddress& a) { return a.toString().toLatin1(); }

} // namespace

UdpLink::UdpLink(UdpWindow& window, UdpTargets targets)
    : window_(window), targets_(std::move(targets)) {}

void UdpLink::askIfLong(const QByteArray& data) {
  // The dialog comes before the send, and the send goes ahead either way.
  if (data.size() > kLongDatagram) dialogs::messageBox(QStringLiteral(" UDP Datagram to Log"));
}

void UdpLink::Tx_udp(const QByteArray& data) {
  askIfLong(data);
  // A send that fails is logged by the socket's error row alone.
  if (window_.socket().send(data, targets_.discovery, targets_.unitPort))
    udpdisplay(data, targets_.discovery);
}

void UdpLink::Tx_udpk(const QByteArray& data) {
  // A message that does not go out is said in the log, so that it is not
  // lost without a trace while an upload reports progress.
  const auto notSent = [&](const QByteArray& why) {
    QByteArray message = data;
    if (message.startsWith(kMidiDatagramTag))
      message.remove(0, qsizetype(sizeof kMidiDatagramTag) - 1);
    window_.log("UDP1 not sent (" + why + "): " + qzsr::mb2hex(message, int32_t(message.size())));
  };
  // notSent returns void, so its call can be returned directly.
  if (!window_.fconnected()) return notSent("no unit selected");
  const QByteArray text = window_.ipaddr();
  const UnitAddress address = unitAddress(text);
  // The address's own refusal text says why it was rejected.
  if (!address.ok()) return notSent("unit address \"" + text + "\" " + address.refusal);
  askIfLong(data);
  const QHostAddress unit(address.ipv4);
  if (window_.socket().send(data, unit, targets_.unitPort)) udpdisplay(data, unit);
}

void UdpLink::udpdisplay(const QByteArray& data, const QHostAddress& address) {
  window_.log(udpLogLine(addressText(address), data));
}

bool UdpLink::bind(const std::optional<NetInterface>& iface) {
  UdpSocket& s = window_.socket();
  s.close();
  const QHostAddress address = iface ? iface->address : QHostAddress(QHostAddress::AnyIPv4);
  // A null address (an interface with no IPv4 address) is never passed to bind, and the socket
  // stays closed.
  const bool bound = !address.isNull() && s.bind(address, targets_.localPort);
  // Logs from the socket's state rather than from bound, so a failed bind shows as the failure
  // row.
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
  // The log line carries the sender's address.
  if (d) udpdisplay(d->data, d->sender);
  return d;
}

void UdpLink::socketError() {
  const int32_t n = window_.socket().errorNumber();
  // udpErrorText gives "Unknown Error" for any number it does not know.
  window_.log("UDP1 Error: " + QByteArray::number(n) + " - " + udpErrorText(n));
}

} // namespace kzm1
