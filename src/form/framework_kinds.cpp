/*
 * Fills a KindRegistry with a factory for each control kind that designs name, for example mapping
 * "Timer" to FormTimer and "UDPSocket" to UdpSocketControl. Kind names match without regard to
 * case, and registering one twice throws.
 */
#include "form/framework_kinds.h"

#include "form/bevel_button.h"
#include "form/canvas.h"
#include "form/check_box.h"
#include "form/form_timer.h"
#include "form/group_box.h"
#include "form/kind_registry.h"
#include "form/label.h"
#include "form/oval.h"
#include "form/progress_wheel.h"
#include "form/push_button.h"
#include "form/radio_button.h"
#include "form/rectangle.h"
#include "form/slider.h"
#include "form/tab_panel.h"
#include "form/text_area.h"
#include "form/text_field.h"
#include "form/udp_socket_control.h"
#include "foundation/aversion.h"
#include "foundation/list_box.h"
#include "foundation/popup_menu.h"
#include "foundation/qzkey.h"
#include "foundation/qzkey3.h"
#include "foundation/qzlistbox.h"

#include <QColor>

namespace kzm1 {

namespace {
// Yields a factory that constructs T with no arguments, upcast to QObject so that every kind
// shares one Factory type.
template <class T> KindRegistry::Factory make() {
  return [] { return static_cast<QObject*>(new T); };
}
} // namespace

void registerFrameworkKinds(KindRegistry& r) {
  r.add(QStringLiteral("Label"), make<Label>());
  r.add(QStringLiteral("GroupBox"), make<GroupBox>());
  r.add(QStringLiteral("PushButton"), make<PushButton>());
  r.add(QStringLiteral("BevelButton"), make<BevelButton>());
  r.add(QStringLiteral("CheckBox"), make<CheckBox>());
  r.add(QStringLiteral("RadioButton"), make<RadioButton>());
  r.add(QStringLiteral("TextField"), make<TextField>());
  r.add(QStringLiteral("TextArea"), make<TextArea>());
  r.add(QStringLiteral("ListBox"), make<ListBox>());
  r.add(QStringLiteral("PopupMenu"), make<PopupMenu>());
  r.add(QStringLiteral("Slider"), make<Slider>());
  r.add(QStringLiteral("Oval"), make<Oval>());
  r.add(QStringLiteral("Rectangle"), make<Rectangle>());
  r.add(QStringLiteral("ProgressWheel"), make<ProgressWheel>());
  r.add(QStringLiteral("Canvas"), make<Canvas>());
  r.add(QStringLiteral("TabPanel"), make<TabPanel>());
  r.add(QStringLiteral("Timer"), make<FormTimer>());
  r.add(QStringLiteral("UDPSocket"), make<UdpSocketControl>());
  // The foundation's shared controls.
  const std::vector<OwnField> key{{"textsize", 0},
                                  {"litcolor", QColor(0x80, 0xFF, 0x80)},
                                  {"caption", QStringLiteral("Caption")},
                                  {"border", true}};
  // qzkey and qzkey3 share one list of design defaults (text size, lit colour, caption, border);
  // Form hands it to applyDesign only for designs whose own kind was created and that name a base.
  r.add(QStringLiteral("qzkey"), make<qzkey>(), key);
  r.add(QStringLiteral("qzkey3"), make<qzkey3>(), key);
  r.add(QStringLiteral("qzlistbox"), make<qzlistbox>());
  r.add(QStringLiteral("aversion"), make<aversion>());
}

} // namespace kzm1
