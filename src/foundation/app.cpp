/*
 * Holds the one App pointer, installs App's handler as the unhandled-error policy for App's
 * lifetime, and runs start-up in order. The steps are document types, icon style, App, menu bar,
 * Help handler, settings and main window, and each of the last two runs inside guarded.
 */
#include "foundation/app.h"

#include "foundation/config.h"
#include "foundation/deferred_icon_style.h"
#include "foundation/error_policy.h"
#include "foundation/file_types1.h"
#include "foundation/menu_bar1.h"
#include "foundation/menu_router.h"
#include "foundation/qzsr_dialogs.h"

namespace kzm1 {

namespace {
// Points to the App most recently constructed, until it is destroyed.
App* theApp = nullptr;
}

App::App() {
  theApp = this;
  setUnhandledHandler([this](std::exception_ptr e) { return Event_UnhandledException(e); });
}

App::~App() {
  // The Help handler holds a raw App pointer, so it is cleared before App goes.
  MenuRouter::instance().setAppHandler(QStringLiteral("Helppdf"), {});
  setUnhandledHandler(nullptr);
  // Cleared only if no later App has taken its place.
  if (theApp == this) theApp = nullptr;
}

App* App::instance() { return theApp; }

void App::Event_Open() { config::initconfig("kzm1"); }

bool App::Event_UnhandledException(std::exception_ptr error) { return reportUnhandled(error); }

bool App::Helppdf_Action() {
  qzsr::openpdffile();
  return true;
}

MenuBar1* App::menuBar() const { return MenuBar1::instance(); }

std::unique_ptr<App> startUp(const std::function<void()>& createMainWindow, bool settingsFile) {
  FileTypes1::Initialize();
  DeferredIconStyle::install();
  auto app = std::make_unique<App>();
  // Reaches the menu bar before the Help handler is set and any window is built; the result is not
  // used.
  app->menuBar();
  MenuRouter::instance().setAppHandler(QStringLiteral("Helppdf"),
                                       [a = app.get()] { return a->Helppdf_Action(); });
  // guarded runs each step on its own, so an error in the settings still lets the main window be
  // created.
  if (settingsFile) guarded([&] { app->Event_Open(); });
  guarded(createMainWindow);
  return app;
}

} // namespace kzm1
