#include "editors/program.h"

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "foundation/app.h"
#include "link/link.h"
#include "link/portmidi_device.h"
#include "shell/main_window.h"
#include "shell/network_page.h"
#include "shell/shell_kinds.h"

namespace kzm1 {

Program::Program()
    : device_(std::make_unique<PortMidiDevice>()), link_(std::make_unique<Link>(*device_)) {
  app_ = startUp([this] {
    registerShellKinds();
    registerNetworkKinds();
    registerEditorKinds();
    Main& window = Main::instance();
    // The window's Open shows the port window, which reports the link state
    // to the window: the hooks are in place before it.
    window.attachLink(*link_);
    installNetworkPage(window, *link_);
    // The controls' Opens reach the editors' methods: installed before.
    installEditors(window, *link_);
    window.open();
    window.show();
  });
}

Program::~Program() {
  Main::destroyInstance();
  link_.reset();
  device_.reset();
}

} // namespace kzm1
