#include "shell/main_window.h"

#include "form/design_tables.h"
#include "form/tab_panel.h"
#include "foundation/error_policy.h"
#include "foundation/menu_bar1.h"

namespace kzm1 {

namespace {
Main* g_main = nullptr;
}

Main& Main::instance() {
  if (!g_main) new Main;
  return *g_main;
}

Main* Main::current() { return g_main; }

void Main::destroyInstance() { delete g_main; }

Main::Main() : content_(new QWidget) {
  g_main = this;
  Layout();
  CreateControls();
}

Main::~Main() {
  // The controls go before the form that wired them.
  delete content_;
  content_ = nullptr;
  form_.reset();
  if (g_main == this) g_main = nullptr;
}

void Main::Layout() {
  setMenuBar(MenuBar1::instance());
  setWindowTitle(QStringLiteral("KZM-1 Config"));
  // A document window with a close box and no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setCentralWidget(content_);
  content_->setObjectName(QStringLiteral("main"));
  form_ = std::make_unique<Form>(content_, methods_);
  setContentSize(QSize(kContentWidth, kContentHeight));
}

void Main::CreateControls() { form_->build(mainWindowDesigns()); }

void Main::open() {
  if (opened_) return;
  opened_ = true;
  form_->openControls();
  guarded([this] { Event_Open(); });
}

void Main::Event_Open() {}

TabPanel* Main::TabPanel1() const { return form_->get<TabPanel>(QStringLiteral("TabPanel1")); }

QSize Main::contentSize() const { return content_->size(); }

void Main::setContentSize(const QSize& size) {
  const QWidget* bar = menuWidget();
  const int barHeight = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
  resize(size.width(), size.height() + barHeight);
  // The main window lays its content out lazily (not at all while hidden);
  // the form needs the new size now.
  content_->resize(size);
  form_->sync(content_);
}

} // namespace kzm1
