// The page switch, the buttons below the pages and the window's sizing for
// the Meters page.

#include "form/pages.h"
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

namespace {

// A page the shell serves: it arms the load sequence, makes the requests it
// is given on coming into view, and runs the next upload step on its poll
// turn; the Meters page asks for meter data instead and its send button
// sends the names.
class ShellPage final : public PageContract {
public:
  ShellPage(Main& main, int32_t page) : main_(main), page_(page) {}
  int32_t page() const override { return page_; }
  bool armsLoadSequence() const override { return true; }
  void shown() override {
    if (page_ == Main::kConnect) main_.unitLink().midi7e.cmd7e(Midi7e::kRevisionRequest);
  }
  QString ksendCaption() const override { return {}; }
  void ksend() override {
    // The Meters page's button has no caption but sends the names as the
    // Names page's does.
    if (page_ == Main::kMeters) main_.editors().Sendnames();
  }
  void pollTurn() override {
    Midi7d& d = main_.unitLink().midi7d;
    if (page_ == Main::kMeters)
      d.cmd7d(kMeterDataRequest);
    else
      d.chkmidi7d();
  }

private:
  static constexpr uint8_t kMeterDataRequest = 0x30; // 0x7D
  Main& main_;
  int32_t page_;
};

} // namespace

void Main::makeShellPages() {
  for (int32_t p = 0; p < kPageCount; ++p)
    shellPages_[size_t(p)] = std::make_unique<ShellPage>(*this, p);
}

void Main::TabPanel1_Change() {
  Link& link = unitLink();
  const int32_t p = tab_->value();
  PageContract& page = pageContract(p);

  if (page.armsLoadSequence()) {
    if (kstate == 0) kstate = 1;
    link.midi7d.fsendtrims = true;
  }
  page.shown();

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
    find<QWidget>("ksize", i)
        ->setVisible(p == kMeters && 272 * kMeterSizes[i] / 10 + 104 < available);

  find<QPushButton>("ksend")->setText(page.ksendCaption());
  last_page = p;
}

void Main::ksend_Action() { pageContract(tab_->value()).ksend(); }

void Main::ksize_Action(int32_t index) {
  metersize = at(kMeterSizes, index);
  Mresize();
}

void Main::Mresize() {
  tft_->setmetersize(metersize);
  // The screen sized itself; the form keeps that size as its place, or the
  // next change of the window's size would give it its design size again.
  QRect place = form_->windowPlace(tft_);
  place.setSize(tft_->size());
  form_->setWindowGeometry(tft_, place);
  setContentSize({std::max(defaultwidth, tft_->width() + 42), tft_->height() + 100});
  config::putint("metersize", metersize);
}

void Main::Defaultsize() { setContentSize({defaultwidth, defaultheight}); }

int32_t Main::availableHeight() const {
  if (availableHeight_) return *availableHeight_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().height() : 0;
}

} // namespace kzm1
