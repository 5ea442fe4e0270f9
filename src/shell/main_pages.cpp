// The page switch, the buttons below the pages and the window's sizing for
// the Meters page.

#include "form/check_box.h"
#include "form/tab_panel.h"
#include "foundation/config.h"
#include "foundation/error_policy.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "shell/tftscreen.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace kzm1 {

void Main::TabPanel1_Change() {
  Link& link = unitLink();
  const int32_t p = tab_->value();

  if (p == kPreset) {
    const auto* box = find<CheckBox>("cbsendtrims");
    link.midi7d.fsendtrims = box && box->value();
  } else {
    if (kstate == 0) kstate = 1;
    link.midi7d.fsendtrims = true;
  }

  QString caption;
  switch (p) {
  case kConnect:
    link.midi7e.cmd7e(0x11);
    break;
  case kUserKeys:
    caption = QStringLiteral("Send Keys only to KZM-1");
    break;
  case kNames:
    caption = QStringLiteral("Send Names only to KZM-1");
    break;
  case kCues:
    editors().Setcuenames();
    link.midi7d.cmd7d(0x31);
    caption = QStringLiteral("Send to KZM-1");
    break;
  case kAuto:
    editors().init_automute();
    break;
  case kRavon: {
    link.midi7d.cmd7d(0x2C);
    const auto* test = find<CheckBox>("cbtest");
    const bool testMode = test && test->value();
    setShown("gblisten", testMode);
    setShown("gbgptest", testMode);
    break;
  }
  case kLumex:
    caption = QStringLiteral("Send Names to KZM-1");
    break;
  case kCal:
    editors().updcalspeak();
    caption = QStringLiteral("Save to file");
    break;
  default:
    break;
  }

  if (p == kMeters) {
    Mresize();
  } else {
    // The window's size off the Meters page is what the user left it at.
    if (last_page != kMeters) {
      defaultwidth = contentSize().width();
      defaultheight = contentSize().height();
    }
    Defaultsize();
  }

  const int32_t available = availableHeight();
  for (int32_t i = 0; i < 4; ++i)
    if (auto* button = find<QWidget>("ksize", i))
      button->setVisible(p == kMeters && 272 * kMeterSizes[i] / 10 + 104 < available);

  if (auto* send = find<QPushButton>("ksend")) send->setText(caption);
  last_page = p;
}

void Main::ksend_Action() {
  switch (tab_->value()) {
  case kUserKeys:
    editors().Sendkeys();
    break;
  case kNames:
  case kMeters:
  case kLumex:
    // The Meters page's button has no caption but sends the names as the
    // Names page's does; the Lumex page's says it sends them.
    editors().Sendnames();
    break;
  case kCues:
    unitLink().midi7d.midistring7d(s_cues, 0x32);
    break;
  case kCal:
    editors().User2file();
    break;
  default:
    break;
  }
}

void Main::ksize_Action(int32_t index) {
  metersize = at(kMeterSizes, index);
  Mresize();
}

void Main::Mresize() {
  if (tft_) tft_->setmetersize(metersize);
  if (const auto* screen = find<QWidget>("tft"))
    setContentSize({std::max(defaultwidth, screen->width() + 42), screen->height() + 100});
  config::putint("metersize", metersize);
}

void Main::Defaultsize() { setContentSize({defaultwidth, defaultheight}); }

int32_t Main::availableHeight() const {
  if (availableHeight_) return *availableHeight_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().height() : 0;
}

} // namespace kzm1
