/*
 * Connects the Set IP page's two buttons to the unit link and fills the page's fields from the
 * unit's answer. Read sends a bare kReadAddress request. The answer handlers write the address and
 * mask text into their fields and enable them, and the address answer also enables Set. Set parses
 * the address field, and the mask field only once it is enabled, into four bytes each. It sends
 * them concatenated after kSetAddress; a field that fails to parse shows a message box and stops
 * the send.
 */
#include "shell/set_ip_page.h"

#include "foundation/bytes.h"
#include "foundation/dialogs.h"
#include "foundation/error_policy.h"
#include "link/dotted_address.h"
#include "link/link.h"
#include "shell/main_window.h"

#include <QLineEdit>
#include <optional>

namespace kzm1 {

namespace {

constexpr uint8_t kReadAddress = 0x33;
constexpr uint8_t kSetAddress = 0x34;

template <class T> T& controlOf(Main& main, const char* name) {
  return *main.find<T>(QString::fromLatin1(name));
}

// The four bytes of a field, or none after telling the user which part is
// refused.
std::optional<QByteArray> fieldBytes(const QLineEdit& field, const QByteArray& name) {
  const DottedBytes parsed = dottedBytes(toBytes(field.text()));
  // Only a fully parsed field yields bytes; otherwise the user sees which part was refused, under
  // the given field name.
  if (parsed.ok()) return parsed.bytes;
  dialogs::messageBox(fromBytes(refusedPartMessage(name, parsed)));
  return std::nullopt;
}

void ksetip_Action(Main& main, Link& link) {
  const auto address = fieldBytes(controlOf<QLineEdit>(main, "ipaddr"), "IP Address");
  if (!address) return;
  QByteArray payload = *address;
  // The mask goes too once the unit has shown one.
  const QLineEdit& ipmask = controlOf<QLineEdit>(main, "ipmask");
  // The mask stays disabled until showIpMask fills it, so before the unit has answered only the
  // four address bytes are sent.
  if (ipmask.isEnabled()) {
    const auto mask = fieldBytes(ipmask, "IP Mask");
    if (!mask) return;
    payload += *mask;
  }
  link.midi7e.mb7esend(kSetAddress, payload);
}

} // namespace

void installSetIpPage(Main& main, Link& link, Registrations& owner) {
  // The lambdas keep plain pointers, so main and link must outlive the registrations that owner
  // holds.
  Link* l = &link;
  Main* m = &main;
  owner << main.methods().add(QStringLiteral("kreadip_Action"),
                              [l](QObject*) { l->midi7e.cmd7e(kReadAddress); })
        << main.methods().add(QStringLiteral("ksetip_Action"),
                              [m, l](QObject*) { ksetip_Action(*m, *l); });
}

void showIpAddress(Main& main, const QByteArray& text) {
  QLineEdit& ipaddr = controlOf<QLineEdit>(main, "ipaddr");
  ipaddr.setText(fromBytes(text));
  // Enabling happens only here and in showIpMask, so Set cannot be pressed before an address has
  // been shown.
  ipaddr.setEnabled(true);
  controlOf<QWidget>(main, "ksetip").setEnabled(true);
}

void showIpMask(Main& main, const QByteArray& text) {
  QLineEdit& ipmask = controlOf<QLineEdit>(main, "ipmask");
  ipmask.setText(fromBytes(text));
  ipmask.setEnabled(true);
}

} // namespace kzm1
