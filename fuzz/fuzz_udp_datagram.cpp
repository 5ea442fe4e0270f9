// Whatever the network socket reads: a discovery answer is taken apart
// without reading past the datagram, and every datagram gets its log line.
// Then the same datagrams reach the window's network page through its socket
// (a stand-in: nothing goes on the network): the found-units list, the log
// and their bounds, a click on a unit and the UDP path to its address.
//
// Input: byte 0 holds options (bit 0: choose a unit and send to it; bit 1:
// the socket's sends fail; bit 2: discover first, which empties both lists;
// bit 3: the last datagram is typed as the unit's address instead), byte 1
// the unit row to choose; then records of a 2-byte length (low byte first)
// and that many datagram bytes (cut short at the end of the input). The
// window and its lists live for the whole run.

#include "assembled_window.h"
#include "form/radio_button.h"
#include "foundation/list_box.h"
#include "link/dotted_address.h"
#include "link/lbenet.h"
#include "link/link.h"
#include "link/udp_datagram.h"
#include "shell/main_window.h"
#include "shell/network_page.h"
#include "shell/udp_socket1.h"
#include "support/loopback_interfaces.h"

#include <QLineEdit>

namespace {

using kzm1fuzz::check;

void checkPure(const QByteArray& datagram) {
  if (const auto a = kzm1::parseDiscoveryAnswer(datagram)) {
    check(a->serialRaw.size() <= 10 && datagram.contains(a->serialRaw));
    check(a->serialHex.count(' ') == a->serialRaw.size());
    for (const QByteArray* f : {&a->device, &a->buildDate, &a->unitName, &a->format})
      check(datagram.contains(*f));
  }
  const QByteArray line = kzm1::udpLogLine("192.0.2.1", datagram);
  check(line.startsWith("192.0.2.1"));
  const qsizetype shown = std::min(datagram.size(), kzm1::kLoggedBytes);
  const bool p2 = shown >= 2 && (datagram[0] | 0x20) == 'p' && datagram[1] == '2';
  const qsizetype more = datagram.size() > kzm1::kLoggedBytes ? 3 : 0;
  check(line.size() == 9 + (p2 ? 3 + 3 * (shown - 2) : shown) + more);
}

// The window's socket: hands over the datagram put into it, and sends nowhere.
struct Socket final : kzm1::UdpSocket {
  bool bind(const QHostAddress&, uint16_t) override { return bound = true; }
  void close() override { bound = false; }
  bool isBound() const override { return bound; }
  QHostAddress localAddress() const override { return QHostAddress(QHostAddress::LocalHost); }
  uint16_t localPort() const override { return 10008; }
  void setOptions(int32_t, bool) override {}
  bool send(const QByteArray&, const QHostAddress& to, uint16_t) override {
    lastTo = to;
    ++sends;
    return sendsWork;
  }
  bool hasPendingDatagram() const override { return waiting.has_value(); }
  std::optional<kzm1::Datagram> read() override { return std::exchange(waiting, std::nullopt); }
  int32_t errorNumber() const override { return 0; }
  void deliver(kzm1::Datagram d) {
    waiting = std::move(d);
    reportDataAvailable();
  }

  bool bound = true;
  bool sendsWork = true;
  std::optional<kzm1::Datagram> waiting;
  QHostAddress lastTo;
  int sends = 0;
};

// The window with its network page on the stand-in socket, and the page's
// controls.
struct Page {
  kzm1fuzz::AssembledWindow* window = nullptr;
  kzm1test::LoopbackInterfaces interfaces;
  Socket* socket = nullptr;
  kzm1::lbenet* units = nullptr;
  kzm1::ListBox* log = nullptr;
  QLineEdit* ipaddr = nullptr;
};
Page* page = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  page = new Page;
  // The assembled window, its network page on the stand-in socket and the
  // loopback interfaces.
  page->window = kzm1fuzz::AssembledWindow::open(
      argc, argv,
      {.targets = {QHostAddress(QHostAddress::LocalHost), 10004, 10008},
       .interfaces = &page->interfaces,
       .socket = [] {
         auto socket = std::make_unique<Socket>();
         page->socket = socket.get();
         return std::unique_ptr<kzm1::UdpSocket>(std::move(socket));
       }});
  kzm1::Main& main = *page->window->main;
  main.methods().call(QStringLiteral("comtype_Action"),
                      main.find<kzm1::RadioButton>(QStringLiteral("comtype"), 1));
  page->units = main.find<kzm1::lbenet>(QStringLiteral("lbdiscover"));
  page->log = main.find<kzm1::ListBox>(QStringLiteral("lbenetcom"));
  page->ipaddr = main.find<QLineEdit>(QStringLiteral("ipaddr"));
  check(page->socket && page->units && page->log && page->ipaddr &&
        !page->window->link.enet_var.midicom);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t options = data[0];
  Page& p = *page;
  kzm1::Main& main = *p.window->main;
  kzm1::Link& link = p.window->link;
  p.window->dialogs.messages.clear();
  p.socket->sendsWork = !(options & 2);
  if (options & 4) main.methods().call(QStringLiteral("ksend1_Action"), nullptr);

  QByteArray last;
  int n = 0;
  for (size_t i = 2; i + 2 <= size; ++n) {
    const size_t length = std::min<size_t>(data[i] | size_t(data[i + 1]) << 8, size - i - 2);
    last = QByteArray(reinterpret_cast<const char*>(data + i + 2), qsizetype(length));
    i += 2 + length;
    checkPure(last);
    p.socket->deliver({last, QHostAddress(0xC6336400u | uint32_t(n & 0xFF)), 10004});
    check(p.log->listCount() <= kzm1::UdpWindow::kLogRows);
    check(p.units->listCount() <= kzm1::lbenet::kMaxUnits);
    // The datagram's line, below "Data Received": never more than its first bytes.
    check(p.log->cell(1, 0).size() <= 15 + 3 + 3 * kzm1::kLoggedBytes + 3);
  }

  if (options & 9) {
    if ((options & 1) && p.units->listCount() > 0)
      p.units->raiseEvent(QStringLiteral("CellClick"), {data[1] % p.units->listCount(), 0, 1, 1});
    if (options & 8) {
      p.ipaddr->setText(QString::fromLatin1(last));
      main.fconnected = true;
    }
    const int before = p.socket->sends;
    link.midi7d.midistring7d("AB", 0x20);
    const kzm1::UnitAddress to = kzm1::unitAddress(p.ipaddr->text().toLatin1());
    // Sent only while a unit is chosen, and only to what its address says.
    check(p.socket->sends == before + (main.fconnected && to.ok() ? 1 : 0));
    if (p.socket->sends > before) check(p.socket->lastTo == QHostAddress(to.ipv4));
  }
  check(p.window->dialogs.messages.isEmpty());
  return 0;
}
