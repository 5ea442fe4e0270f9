/*
 * Gives the main window its network side through one NetworkPage object, which the window owns
 * once installNetworkPage() runs. The constructor plugs the page's UdpLink into the link's hooks,
 * registers the page's handlers by name in the window's method registry, and adds the Set IP page
 * under the same registrations. Each handler looks its controls up by name on every call and keeps
 * no pointers to them. Choosing an interface in `net` rebinds the socket. Discovery clears the
 * lists and sends a request; answers fill `lbdiscover`, and clicking a row there selects that
 * unit.
 */
#include "shell/network_page.h"

#include "form/kind_registry.h"
#include "form/radio_button.h"
#include "foundation/bytes.h"
#include "foundation/error_policy.h"
#include "foundation/popup_menu.h"
#include "link/lbenet.h"
#include "link/link.h"
#include "link/udp_datagram.h"
#include "shell/main_window.h"
#include "shell/set_ip_page.h"
#include "shell/udp_socket1.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace kzm1 {

namespace {

// The window's network link: its handlers, and the window as the UDP link
// sees it. A child of the window, so it lives as long as the window does.
class NetworkPage final : public QObject, public UdpWindow {
public:
  NetworkPage(Main& main, Link& link, const NetworkOptions& options)
      : main_(main), link_(link), udp_(*this, options.targets), interfaces_(options.interfaces) {
    // When no interface list is given, the page owns the machine's list, and `interfaces_` points
    // at whichever list is in use.
    if (!interfaces_) {
      ownInterfaces_ = std::make_unique<SystemNetworkInterfaces>();
      interfaces_ = ownInterfaces_.get();
    }
    link_.hooks.udp = &udp_;
    registerMethods();
    installSetIpPage(main, link, registrations_);
    // The socket factory is called once here, and the control keeps the socket it returns.
    if (options.socket) socketControl().setSocket(options.socket());
  }

  ~NetworkPage() override {
    // The hook is cleared only while it still points at this page, so a UDP path set by something
    // else later is left alone.
    if (link_.hooks.udp == &udp_) link_.hooks.udp = nullptr;
  }

  // UdpWindow.
  UdpSocket& socket() override { return socketControl().socket(); }
  bool fconnected() const override { return main_.fconnected; }
  QByteArray ipaddr() const override { return toBytes(control<QLineEdit>("ipaddr").text()); }
  void log(const QByteArray& line) override {
    // Any host may send to the socket: the oldest line goes at the bound.
    ListBox& lbenetcom = control<ListBox>("lbenetcom");
    lbenetcom.insertRow(0, fromBytes(line));
    while (lbenetcom.listCount() > kLogRows) lbenetcom.removeRow(lbenetcom.listCount() - 1);
  }

private:
  // The lookup goes through the window's checked find, which throws for a name that no design has,
  // so the dereference never sees null.
  template <class T> T& control(const char* name) const {
    return *main_.find<T>(QString::fromLatin1(name));
  }
  UDPSocket1Control& socketControl() const { return control<UDPSocket1Control>("UDPSocket1"); }

  void registerMethods() {
    MethodRegistry& m = main_.methods();
    registrations_ << m.add(QStringLiteral("net_Open"), [this](QObject*) { net_Open(); })
                   << m.add(QStringLiteral("scan_Action"), [this](QObject*) { scan_Action(); })
                   << m.add(QStringLiteral("net_Change"), [this](QObject*) { net_Change(); })
                   << m.add(QStringLiteral("ksend1_Action"), [this](QObject*) { discover(); })
                   << m.add(QStringLiteral("UDPSocket1_DataAvailable"),
                            [this](QObject*) { UDPSocket1_DataAvailable(); })
                   << m.add(QStringLiteral("UDPSocket1_Error"),
                            [this](QObject*) { udp_.socketError(); })
                   << m.add(QStringLiteral("lbdiscover_CellClick"),
                            [this](QObject*, const QVariantList& args) {
                              // A missing first argument gives row 0, because
                              // QVariantList::value() returns an empty QVariant and toInt() turns
                              // that into 0.
                              return QVariant(lbdiscover_CellClick(args.value(0).toInt()));
                            })
                   << m.add(QStringLiteral("comtype_Action"),
                            [this](QObject* sender) { comtype_Action(controlIndex(sender)); });
  }

  // Appends "N/W-0", "N/W-1", ... one row per interface of the machine.
  void appendInterfaceRows() {
    // `listed_` is replaced on each call, so menu rows always map to the latest listing. After a
    // refresh with two interfaces the rows are Default, N/W-0 and N/W-1, and choosing row 2 takes
    // `listed_[1]`.
    listed_ = interfaces_->all();
    PopupMenu& net = control<PopupMenu>("net");
    for (qsizetype i = 0; i < listed_.size(); ++i) net.addRow(QStringLiteral("N/W-%1").arg(i));
  }

  void net_Open() { appendInterfaceRows(); }

  // "refresh": the rows anew, none chosen (emptying the menu is no change).
  void scan_Action() {
    PopupMenu& net = control<PopupMenu>("net");
    net.removeAllRows();
    net.addRow(QStringLiteral("Default"));
    appendInterfaceRows();
  }

  void net_Change() {
    const int32_t r = control<PopupMenu>("net").listIndex();
    // The socket is closed before any choice is made, so even an unchanged row ends with a fresh
    // bind.
    socket().close();
    if (r < 0) return; // no row chosen: the socket stays closed
    QLabel& localaddress = control<QLabel>("localaddress");
    if (r == 0) {
      // Row 0 leaves the interface unset. The label keeps "Default" only when no default address
      // is known.
      link_.enet_var.iface.reset();
      localaddress.setText(QStringLiteral("Default"));
      const QHostAddress a = interfaces_->defaultAddress();
      if (!a.isNull()) localaddress.setText(a.toString());
    } else {
      // The rows stand for the interfaces as they were listed.
      link_.enet_var.iface = at(listed_, r - 1);
      localaddress.setText(link_.enet_var.iface->address.toString());
    }
    UDPSocket1Control& s = socketControl();
    // The control's hop and loop-back settings go to the socket before the bind.
    s.socket().setOptions(s.routerHops, s.sendToSelf);
    udp_.bind(link_.enet_var.iface);
  }

  void discover() {
    control<ListBox>("lbdiscover").deleteAllRows();
    control<ListBox>("lbenetcom").deleteAllRows();
    udp_.Tx_udp(kDiscoveryRequest);
    control<QLabel>("kselected").setText(QStringLiteral("Discover the KZM-1"));
    QWidget& oval = control<QWidget>("Oval1");
    oval.setProperty("fillColor", QColor(0xFF, 0xFF, 0xFF));
    oval.update();
    // The unit counts as unselected until a row of `lbdiscover` is clicked.
    main_.fconnected = false;
  }

  void UDPSocket1_DataAvailable() {
    if (const std::optional<Datagram> d = udp_.receive()) udpparse(*d);
  }

  void udpparse(const Datagram& d) {
    // Only datagrams that parse as discovery answers reach the list, and the name label changes
    // only when addUnit() returns a row of 0 or more. Every datagram is logged, whether it parses
    // or not.
    if (const std::optional<DiscoveryAnswer> a = parseDiscoveryAnswer(d.data)) {
      if (control<lbenet>("lbdiscover").addUnit(*a, toBytes(d.sender.toString())) >= 0)
        control<QLabel>("kselected").setText(fromBytes(a->unitName));
    }
    log("Data Received");
  }

  bool lbdiscover_CellClick(int32_t row) {
    EnetVar& e = link_.enet_var;
    control<QLabel>("kselected")
        .setText(fromBytes(e.Updselection(control<ListBox>("lbdiscover"), 0, row)));
    // The IP field takes `enet_var`'s address as it stands after Updselection() has run for column
    // 0 of the clicked row.
    control<QLineEdit>("ipaddr").setText(fromBytes(e.ip_address));
    main_.fconnected = true;
    return false;
  }

  void comtype_Action(int32_t i) {
    // Both buttons are set every time. An index of 1 turns on button 1, shows `GBEnet` and clears
    // `midicom`. Any index other than 0 or 1 turns both buttons off, hides both groups and clears
    // `midicom`.
    control<RadioButton>("comtype", 0).setValue(i == 0);
    control<RadioButton>("comtype", 1).setValue(i == 1);
    control<QWidget>("GBMidi").setVisible(i == 0);
    control<QWidget>("GBEnet").setVisible(i == 1);
    link_.enet_var.midicom = i == 0;
  }

  template <class T> T& control(const char* name, int32_t index) const {
    return *main_.find<T>(QString::fromLatin1(name), index);
  }

  Main& main_;
  Link& link_;
  Registrations registrations_;
  UdpLink udp_;
  NetworkInterfaces* interfaces_;
  std::unique_ptr<NetworkInterfaces> ownInterfaces_;
  QList<NetInterface> listed_; // the interfaces as `net` lists them
};

} // namespace

void registerNetworkKinds(KindRegistry& kinds) {
  kinds.add(QStringLiteral("lbenet"), [] { return static_cast<QObject*>(new lbenet); });
  // Replacing the kind means every `UDPSocket` control in the design is created as a
  // UDPSocket1Control, which the handlers above look up by that type.
  kinds.replace(QStringLiteral("UDPSocket"),
                [] { return static_cast<QObject*>(new UDPSocket1Control); });
}

void installNetworkPage(Main& main, Link& link, NetworkOptions options) {
  // The window holds the page among its parts, so the page's registrations and its hook cleanup
  // run before the window's registries go.
  main.install(std::make_unique<NetworkPage>(main, link, options));
}

} // namespace kzm1
