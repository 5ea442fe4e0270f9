#include "editors/editor_kinds.h"
#include "foundation/app.h"
#include "shell/main_window.h"
#include "shell/shell_kinds.h"

#include <QApplication>

namespace {

// The main window, the application's default window: every control of its
// design is created and opened, then the window's own Open runs.
void createMainWindow() {
  kzm1::registerShellKinds();
  kzm1::registerEditorKinds();
  kzm1::Main& window = kzm1::Main::instance();
  window.open();
  window.show();
}

} // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  const auto app = kzm1::startUp(createMainWindow);
  return QApplication::exec();
}
