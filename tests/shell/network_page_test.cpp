// The network link on the main window: choosing an interface, discovering a
// unit played by a loopback socket, selecting it, the UDP path of the 0x7D
// messages, the socket's error rows, and the Set IP page's read and set.
//
// Nothing here leaves loopback: the discovery target is 127.0.0.1, the ports
// are free ones, and the window's socket is wrapped so that a send to any
// other address fails the test instead of going out.

#include "editors/assembly.h"
#include "form/radio_button.h"
#include "form/udp_socket_control.h"
#include "foundation/config.h"
#include "foundation/list_box.h"
#include "foundation/modal_guard.h"
#include "foundation/popup_menu.h"
#include "foundation/qzsr.h"
#include "link/lbenet.h"
#include "link/link_fixture.h"
#include "link/udp_datagram.h"
#include "shell/main_window.h"
#include "shell/network_page.h"
#include "shell/set_ip_page.h"
#include "shell/udp_socket1.h"
#include "support/dialog_recorder.h"
#include "support/loopback_interfaces.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

using namespace kzm1;
using namespace kzm1test;

namespace {

// Forwards to the real socket, but refuses (and fails the test on) any send
// that would leave this machine's loopback.
class LoopbackOnly final : public UdpSocket {
public:
  explicit LoopbackOnly(std::unique_ptr<UdpSocket> inner) : inner_(std::move(inner)) {
    inner_->onDataAvailable = [this] { reportDataAvailable(); };
    inner_->onError = [this] { reportError(); };
  }
  bool bind(const QHostAddress& a, uint16_t port) override { return inner_->bind(a, port); }
  void close() override { inner_->close(); }
  bool isBound() const override { return inner_->isBound(); }
  QHostAddress localAddress() const override { return inner_->localAddress(); }
  uint16_t localPort() const override { return inner_->localPort(); }
  void setOptions(int32_t hops, bool self) override { inner_->setOptions(hops, self); }
  bool send(const QByteArray& data, const QHostAddress& to, uint16_t port) override {
    if (!to.isLoopback()) {
      QTest::qFail(qPrintable("datagram to " + to.toString()), __FILE__, __LINE__);
      return false;
    }
    return inner_->send(data, to, port);
  }
  bool hasPendingDatagram() const override { return inner_->hasPendingDatagram(); }
  std::optional<Datagram> read() override { return inner_->read(); }
  int32_t errorNumber() const override { return inner_->errorNumber(); }

private:
  std::unique_ptr<UdpSocket> inner_;
};

// A socket that only reports the errors a test gives it.
class ErrorSocket final : public UdpSocket {
public:
  bool bind(const QHostAddress&, uint16_t) override { return false; }
  void close() override {}
  bool isBound() const override { return false; }
  QHostAddress localAddress() const override { return {}; }
  uint16_t localPort() const override { return 0; }
  void setOptions(int32_t, bool) override {}
  bool send(const QByteArray&, const QHostAddress&, uint16_t) override { return false; }
  bool hasPendingDatagram() const override { return false; }
  std::optional<Datagram> read() override { return std::nullopt; }
  int32_t errorNumber() const override { return number; }
  void raise(int32_t n) {
    number = n;
    reportError();
  }
  int32_t number = 0;
};

uint16_t freeLoopbackPort() {
  QUdpSocket s;
  s.bind(QHostAddress::LocalHost, 0);
  return s.localPort();
}

// Reads the next datagram that reached a loopback socket (loopback delivers
// at once; the bounded wait only covers a busy machine).
std::optional<QNetworkDatagram> next(QUdpSocket& s) {
  if (!s.hasPendingDatagrams() && !s.waitForReadyRead(2000)) return std::nullopt;
  return s.receiveDatagram();
}

const QByteArray kAnswer = "*QZdev,KZM-1,Build:2024-01-02,Studio,Multi,SN:0123456789";
const QByteArray kOtherAnswer = "*qzdev ,KZM-1,Build:2024-03-04,Booth,5.1,SN:ABCDEFGHIJ";

struct NetRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi;
  RecordingTraffic traffic;
  LoopbackInterfaces interfaces;
  QUdpSocket unit; // the unit on the network
  uint16_t localPort = freeLoopbackPort();
  std::unique_ptr<Assembly> assembly;
  Link* link_ = nullptr;
  Main* main = nullptr;

  NetRig() {
    config::resetForTests();
    unit.bind(QHostAddress::LocalHost, 0);
    NetworkOptions network{
        .targets = {QHostAddress(QHostAddress::LocalHost), unit.localPort(), localPort},
        .interfaces = &interfaces,
        .socket = [] { return std::make_unique<LoopbackOnly>(std::make_unique<QtUdpSocket>()); }};
    assembly = std::make_unique<Assembly>(AssemblyOptions{.device = &midi,
                                                          .network = network,
                                                          .settingsFile = false,
                                                          .timers = false,
                                                          .open = false});
    link_ = &assembly->link();
    main = &assembly->window();
    link_->setTraffic(&traffic);
    link_->setInputLog(&traffic);
    assembly->open();
  }
  ~NetRig() {
    assembly.reset();
    config::resetForTests();
  }
  Link& link() { return *link_; }

  template <class T> T* get(const char* name, int index = kNoIndex) const {
    return index == kNoIndex ? main->find<T>(QString::fromLatin1(name))
                             : main->find<T>(QString::fromLatin1(name), index);
  }
  UDPSocket1Control* socketControl() const { return get<UDPSocket1Control>("UDPSocket1"); }
  lbenet* lbdiscover() const { return get<lbenet>("lbdiscover"); }
  ListBox* lbenetcom() const { return get<ListBox>("lbenetcom"); }
  QString topLog() const { return lbenetcom()->listCount() ? lbenetcom()->cell(0, 0) : QString(); }
  QString text(const char* name) const {
    QObject* o = get<QObject>(name);
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return qobject_cast<QLineEdit*>(o)->text();
  }
  void click(const char* name, int index = kNoIndex) {
    auto* b = get<QAbstractButton>(name, index);
    QVERIFY(b);
    b->click();
  }

  // Chooses the interface N/W-0, the machine's loopback.
  void chooseLoopback() { get<PopupMenu>("net")->setListIndex(1); }
  // The unit answers the datagram it got last; the window reads it.
  void answer(const QByteArray& data, const QNetworkDatagram& request) {
    unit.writeDatagram(data, request.senderAddress(), quint16(request.senderPort()));
    QVERIFY(windowHasDatagram());
    socketControl()->raiseEvent(QStringLiteral("DataAvailable"));
  }
  // Loopback delivers within the send; the bounded poll (no event loop, so
  // no readyRead runs behind the test's back) only covers a busy machine.
  bool windowHasDatagram() {
    for (int i = 0; i < 2000 && !socketControl()->socket().hasPendingDatagram(); ++i)
      QThread::msleep(1);
    return socketControl()->socket().hasPendingDatagram();
  }
  // Discovers with the unit answering `answers`, then returns what it got.
  std::optional<QNetworkDatagram> discover(const QByteArrayList& answers) {
    click("ksend1");
    std::optional<QNetworkDatagram> request = next(unit);
    if (request)
      for (const QByteArray& a : answers) answer(a, *request);
    return request;
  }
};

} // namespace

class NetworkPageTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // At start-up the interface rows are listed and nothing is bound; each
  // choice binds anew and says so.
  void interfaceChoice() {
    NetRig rig;
    PopupMenu* net = rig.get<PopupMenu>("net");
    QCOMPARE(net->listCount(), 3);
    QCOMPARE(net->list(1), QStringLiteral("N/W-0"));
    QCOMPARE(net->list(2), QStringLiteral("N/W-1"));
    QCOMPARE(net->listIndex(), 0);
    QVERIFY(!rig.socketControl()->socket().isBound());
    QCOMPARE(rig.lbenetcom()->listCount(), 0);

    rig.chooseLoopback();
    QCOMPARE(rig.text("localaddress"), QStringLiteral("127.0.0.1"));
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 connected to 127.0.0.1-%1").arg(rig.localPort));
    QVERIFY(rig.link().enet_var.iface.has_value());

    net->setListIndex(0); // Default: any address, the default interface shown
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 connected to 0.0.0.0-%1").arg(rig.localPort));
    QCOMPARE(rig.text("localaddress"), QStringLiteral("127.0.0.1"));
    QVERIFY(!rig.link().enet_var.iface.has_value());

    net->setListIndex(2); // an interface without an IPv4 address
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 connection failed!"));
    QVERIFY(!rig.socketControl()->socket().isBound());

    rig.click("scan"); // "refresh": the rows anew, none chosen, nothing rebound
    QCOMPARE(net->listCount(), 3);
    QCOMPARE(net->list(0), QStringLiteral("Default"));
    QCOMPARE(net->listIndex(), -1);
    QCOMPARE(rig.lbenetcom()->listCount(), 3);

    // A port another program holds.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::LocalHost, rig.localPort, QUdpSocket::DontShareAddress));
    rig.chooseLoopback();
    QCOMPARE(rig.lbenetcom()->cell(1, 0), QStringLiteral("UDP1 Error: 105 - Port in Use"));
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 connection failed!"));
  }

  // A unit found over loopback: listed once with its columns, chosen in the
  // list without being selected; a click selects it.
  void discovery() {
    NetRig rig;
    lbenet* list = rig.lbdiscover();
    QCOMPARE(list->columnCount(), 6);
    QCOMPARE(list->columnWidths(), QStringLiteral("100,80,60,110,90,210,80"));
    QCOMPARE(list->heading(5), QStringLiteral("Serial No."));
    QCOMPARE(list->heading(6), QStringLiteral("6"));

    rig.chooseLoopback();
    rig.get<QWidget>("Oval1")->setProperty("fillColor", QColor(Qt::red));
    const auto request = rig.discover({kAnswer, kAnswer, "hello", kOtherAnswer});
    QVERIFY(request);
    QCOMPARE(request->data(), QByteArray("@QZdev"));
    QCOMPARE(request->senderPort(), rig.localPort);
    QCOMPARE(rig.get<QWidget>("Oval1")->property("fillColor").value<QColor>(), QColor(Qt::white));

    QCOMPARE(list->listCount(), 2);
    const QStringList row0{list->cell(0, 0), list->cell(0, 1), list->cell(0, 2),
                           list->cell(0, 3), list->cell(0, 4), list->cell(0, 5)};
    QCOMPARE(row0, (QStringList{"KZM-1", "Studio", "Multi", "127.0.0.1", "2024-01-02",
                                "30 31 32 33 34 35 36 37 38 39 "}));
    QCOMPARE(list->cell(0, lbenet::SerialRaw), QStringLiteral("0123456789"));
    QCOMPARE(list->cell(1, lbenet::UnitName), QStringLiteral("Booth"));
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(rig.text("kselected"), QStringLiteral("Booth"));
    QCOMPARE(rig.main->fconnected, false);

    // Newest on top: every datagram logged, then "Data Received".
    QCOMPARE(rig.lbenetcom()->listCount(), 9);
    QCOMPARE(rig.lbenetcom()->cell(0, 0), QStringLiteral("Data Received"));
    QCOMPARE(rig.lbenetcom()->cell(1, 0), QString("127.0.0.1" + kOtherAnswer));
    QCOMPARE(rig.lbenetcom()->cell(3, 0), QStringLiteral("127.0.0.1hello"));
    QCOMPARE(rig.lbenetcom()->cell(8, 0), QStringLiteral("127.0.0.1@QZdev"));

    const QVariant handled = list->raiseEvent(QStringLiteral("CellClick"), {0, 1, 5, 5});
    QCOMPARE(handled.toBool(), false);
    QCOMPARE(rig.text("kselected"),
             QStringLiteral("Studio: Studio, IP Address: 127.0.0.1, Mac Address: , Port: 0"));
    QCOMPARE(rig.text("ipaddr"), QStringLiteral("127.0.0.1"));
    QVERIFY(!rig.get<QLineEdit>("ipaddr")->isEnabled());
    QCOMPARE(rig.main->fconnected, true);

    // A new discovery empties both lists and drops the selection.
    QVERIFY(rig.discover({}));
    QCOMPARE(list->listCount(), 0);
    QCOMPARE(rig.lbenetcom()->listCount(), 1);
    QCOMPARE(rig.text("kselected"), QStringLiteral("Discover the KZM-1"));
    QCOMPARE(rig.main->fconnected, false);
  }

  // "Enet" sends the 0x7D messages with a payload to the selected unit only;
  // "USB" puts them back on MIDI.
  void udpPath() {
    NetRig rig;
    rig.chooseLoopback();
    rig.click("comtype", 1);
    QCOMPARE(rig.link().enet_var.midicom, false);
    QVERIFY(!rig.get<QWidget>("GBEnet")->isHidden());
    QVERIFY(rig.get<QWidget>("GBMidi")->isHidden());
    QVERIFY(!rig.get<RadioButton>("comtype", 0)->value());

    // No unit selected: nothing goes anywhere, and the log says so.
    rig.link().midi7d.midistring7d("AB", 0x20);
    QCOMPARE(rig.topLog(),
             QStringLiteral("UDP1 not sent (no unit selected): F0 7D 7F 20 41 42 F7 "));
    QVERIFY(rig.traffic.sent.isEmpty());
    QVERIFY(!rig.unit.hasPendingDatagrams());
    rig.link().midi7d.cmd7d(0x30); // bare requests stay on MIDI
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("F07D7F30F7")});

    QVERIFY(rig.discover({kAnswer}));
    rig.lbdiscover()->raiseEvent(QStringLiteral("CellClick"), {0, 0, 1, 1});
    rig.link().midi7d.midistring7d("AB", 0x20);
    const auto sent = next(rig.unit);
    QVERIFY(sent);
    QCOMPARE(sent->data(), QByteArray("@midi" + hex("F07D7F204142F7")));
    QCOMPARE(sent->senderPort(), rig.localPort);
    QCOMPARE(rig.topLog(), QString::fromLatin1("127.0.0.1@midi" + hex("F07D7F204142F7")));
    QCOMPARE(rig.traffic.sent.size(), 1);

    // Over 300 bytes the user is asked first; it goes all the same.
    rig.link().midi7d.midistring7d(QByteArray(290, 'A'), 0x20); // 300 bytes with "@midi"
    QVERIFY(rig.dialogs->messages.isEmpty());
    rig.link().midi7d.midistring7d(QByteArray(291, 'A'), 0x20);
    QCOMPARE(rig.dialogs->messages, QStringList{" UDP Datagram to Log"});
    QCOMPARE(next(rig.unit)->data().size(), 300);
    QCOMPARE(next(rig.unit)->data().size(), 301);

    rig.click("comtype", 0);
    QCOMPARE(rig.link().enet_var.midicom, true);
    QVERIFY(rig.get<QWidget>("GBEnet")->isHidden());
    QVERIFY(!rig.get<QWidget>("GBMidi")->isHidden());
    rig.link().midi7d.midistring7d("AB", 0x20);
    QCOMPARE(rig.traffic.sent.last(), hex("F07D7F204142F7"));
    QVERIFY(!rig.unit.hasPendingDatagrams());
  }

  void unitAddress_data() {
    QTest::addColumn<QString>("ipaddr");
    QTest::addColumn<QString>("to"); // where the datagram goes; empty: refused
    QTest::addColumn<QString>("why");
    QTest::newRow("decimal") << "127.0.0.1"
                             << "127.0.0.1"
                             << "";
    QTest::newRow("leading zeros are decimal") << "127.000.000.010"
                                               << "127.0.0.10"
                                               << "";
    QTest::newRow("blanks around the parts") << " 127.0.0.3 "
                                             << "127.0.0.3"
                                             << "";
    QTest::newRow("shorthand") << "127.1"
                               << ""
                               << "is not four decimal numbers from 0 to 255";
    QTest::newRow("hex part") << "127.0.0.0x1"
                              << ""
                              << "is not four decimal numbers from 0 to 255";
    QTest::newRow("part above 255") << "127.0.0.256"
                                    << ""
                                    << "is not four decimal numbers from 0 to 255";
    QTest::newRow("five parts") << "127.0.0.1.1"
                                << ""
                                << "is not four decimal numbers from 0 to 255";
    QTest::newRow("empty") << ""
                           << ""
                           << "is not four decimal numbers from 0 to 255";
    QTest::newRow("unspecified") << "0.0.0.0"
                                 << ""
                                 << "is the unspecified address";
    QTest::newRow("unspecified, zeros") << "000.000.000.000"
                                        << ""
                                        << "is the unspecified address";
    QTest::newRow("broadcast") << "255.255.255.255"
                               << ""
                               << "is the broadcast address";
    QTest::newRow("multicast") << "224.0.0.1"
                               << ""
                               << "is a multicast address";
    QTest::newRow("multicast, last block") << "239.255.255.250"
                                           << ""
                                           << "is a multicast address";
  }
  // The UDP path reads the unit's address strictly: what the text says in
  // decimal, or nothing sent and the reason logged. (Every send that is made
  // goes to loopback; the socket fails the test on any other.)
  void unitAddress() {
    QFETCH(QString, ipaddr);
    QFETCH(QString, to);
    QFETCH(QString, why);
    NetRig rig;
    rig.chooseLoopback();
    rig.click("comtype", 1);
    QUdpSocket unit;
    if (!to.isEmpty() && to != QStringLiteral("127.0.0.1"))
      QVERIFY(unit.bind(QHostAddress(to), rig.unit.localPort()));
    rig.main->fconnected = true;
    rig.get<QLineEdit>("ipaddr")->setText(ipaddr);
    rig.link().midi7d.midistring7d("AB", 0x20);
    if (to.isEmpty()) {
      QCOMPARE(rig.topLog(), QStringLiteral("UDP1 not sent (unit address \"%1\" %2): "
                                            "F0 7D 7F 20 41 42 F7 ")
                                 .arg(ipaddr, why));
      QVERIFY(!rig.unit.hasPendingDatagrams());
      return;
    }
    QUdpSocket& receiver = to == QStringLiteral("127.0.0.1") ? rig.unit : unit;
    const auto sent = next(receiver);
    QVERIFY(sent);
    QCOMPARE(sent->data(), QByteArray("@midi" + hex("F07D7F204142F7")));
    QCOMPARE(rig.topLog(), to + QString::fromLatin1("@midi" + hex("F07D7F204142F7")));
  }

  // Any host may send to the window's socket, so what it keeps is bounded:
  // the log its newest 5000 lines, each datagram its first 256 bytes, the
  // list of found units 256 units.
  void bounds() {
    NetRig rig;
    rig.chooseLoopback();
    rig.click("comtype", 1);
    for (int i = 0; i < 5003; ++i) rig.link().midi7d.midistring7d(QByteArray::number(i), 0x20);
    ListBox& log = *rig.lbenetcom();
    QCOMPARE(log.listCount(), 5000);
    const auto row = [](const char* payload) {
      return QStringLiteral("UDP1 not sent (no unit selected): F0 7D 7F 20 %1F7 ")
          .arg(QString::fromLatin1(qzsr::mb2hex(payload, int32_t(qstrlen(payload)))));
    };
    QCOMPARE(log.cell(0, 0), row("5002"));
    QCOMPARE(log.cell(4999, 0), row("3"));

    rig.unit.writeDatagram(QByteArray(65507, 'x'), QHostAddress::LocalHost, rig.localPort);
    QVERIFY(rig.windowHasDatagram());
    rig.socketControl()->raiseEvent(QStringLiteral("DataAvailable"));
    QCOMPARE(log.listCount(), 5000);
    QCOMPARE(log.cell(0, 0), QStringLiteral("Data Received"));
    QCOMPARE(log.cell(1, 0), "127.0.0.1" + QString(256, 'x') + "...");

    lbenet& units = *rig.lbdiscover();
    const auto unit = [](const QByteArray& serial) {
      DiscoveryAnswer a;
      a.serialRaw = serial;
      return a;
    };
    for (int i = 0; i < 256; ++i)
      QCOMPARE(units.addUnit(unit(QByteArray::number(i)), "127.0.0.1"), i);
    QCOMPARE(units.addUnit(unit("new"), "127.0.0.1"), -1);
    QCOMPARE(units.listCount(), 256);
  }

  void errorRows_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("row");
    QTest::newRow("65") << 65 << "UDP1 Error: 65 - Select Different Network";
    QTest::newRow("100") << 100 << "UDP1 Error: 100 - No Driver";
    QTest::newRow("102") << 102 << "UDP1 Error: 102 - lost connection";
    QTest::newRow("105") << 105 << "UDP1 Error: 105 - Port in Use";
    QTest::newRow("106") << 106 << "UDP1 Error: 106 - Not connected";
    QTest::newRow("107") << 107 << "UDP1 Error: 107 - Invalid Port";
    QTest::newRow("108") << 108 << "UDP1 Error: 108 - Out of Memory";
    QTest::newRow("other") << 7 << "UDP1 Error: 7 - Unknown Error";
  }
  void errorRows() {
    QFETCH(int, number);
    QFETCH(QString, row);
    NetRig rig;
    auto owned = std::make_unique<ErrorSocket>();
    ErrorSocket* socket = owned.get();
    rig.socketControl()->setSocket(std::move(owned));
    socket->raise(number);
    QCOMPARE(rig.topLog(), row);

    // While a box is open the error waits, then shows once.
    {
      ModalGuard box;
      socket->raise(number);
      rig.socketControl()->runDeferred();
      QCOMPARE(rig.lbenetcom()->listCount(), 1);
    }
    rig.socketControl()->runDeferred();
    QCOMPARE(rig.lbenetcom()->listCount(), 2);
  }

  // The socket is bound only by a choice of interface: before it, a send
  // fails as "Not connected", nothing leaves, and the log shows no datagram
  // as sent.
  void sendBeforeAnyChoice() {
    NetRig rig;
    rig.click("ksend1");
    QCOMPARE(rig.lbenetcom()->listCount(), 1);
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 Error: 106 - Not connected"));
    QVERIFY(!rig.unit.hasPendingDatagrams());

    rig.main->fconnected = true;
    rig.get<QLineEdit>("ipaddr")->setText(QStringLiteral("127.0.0.1"));
    rig.click("comtype", 1);
    rig.link().midi7d.midistring7d("AB", 0x20);
    QCOMPARE(rig.lbenetcom()->listCount(), 2);
    QCOMPARE(rig.topLog(), QStringLiteral("UDP1 Error: 106 - Not connected"));
  }

  // "Read" asks over MIDI; the unit's answer fills the fields; "Set" sends
  // the address, and the mask once one has come.
  void setIpReadAndSet() {
    NetRig rig;
    QLineEdit* ipmask = rig.get<QLineEdit>("ipmask");
    rig.click("ksetip"); // before any read: the design text, no mask
    rig.click("kreadip");
    QCOMPARE(rig.traffic.sent,
             (QByteArrayList{hex("F07E7F340400000000 00F7"), hex("F07E7F3300F7")}));

    rig.link().midi7e.parsemidi7e(SysexMessage(hex("F07E7F4304 4000020A08 F7")));
    QCOMPARE(rig.text("ipaddr"), QStringLiteral("192.0.2.10"));
    QVERIFY(rig.get<QLineEdit>("ipaddr")->isEnabled());
    QVERIFY(rig.get<QWidget>("ksetip")->isEnabled());
    QCOMPARE(ipmask->text(), QStringLiteral("255.255.255.000"));
    QVERIFY(!ipmask->isEnabled());
    rig.click("ksetip");
    QCOMPARE(rig.traffic.sent.last(), hex("F07E7F3404 4000020A08 F7"));

    rig.link().midi7e.parsemidi7e(SysexMessage(hex("F07E7F4308 4000020A7F7F7F47 0000 F7")));
    QCOMPARE(ipmask->text(), QStringLiteral("255.255.255.0"));
    QVERIFY(ipmask->isEnabled());
    rig.click("ksetip");
    QCOMPARE(rig.traffic.sent.last(), hex("F07E7F3408 4000020A7F7F7F47 0000 F7"));
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  void refusedParts_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask"); // empty: the mask stays disabled
    QTest::addColumn<QString>("message");
    QTest::newRow("address above 255")
        << "192.0.2.300"
        << ""
        << "IP Address: part 4 \"300\" is not a number from 0 to 255. Nothing was sent.";
    QTest::newRow("address part empty") << "10..1"
                                        << ""
                                        << "IP Address: part 2 is empty. Nothing was sent.";
    QTest::newRow("empty address") << ""
                                   << ""
                                   << "IP Address: part 1 is empty. Nothing was sent.";
    QTest::newRow("mask with a letter")
        << "192.0.2.10"
        << "255.255.x.0"
        << "IP Mask: part 3 \"x\" is not a number from 0 to 255. Nothing was sent.";
  }
  void refusedParts() {
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, message);
    NetRig rig;
    showIpAddress(*rig.main, address.toLatin1());
    if (!mask.isEmpty()) showIpMask(*rig.main, mask.toLatin1());
    rig.click("ksetip");
    QCOMPARE(rig.dialogs->messages, QStringList{message});
    QVERIFY(rig.traffic.sent.isEmpty());
  }
};
KZM1_TEST(NetworkPageTest)
#include "network_page_test.moc"
