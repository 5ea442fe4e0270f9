#include "editors/assembly.h"

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "form/form_timer.h"
#include "form/kind_registry.h"
#include "foundation/app.h"
#include "link/link.h"
#include "link/portmidi_device.h"
#include "shell/main_window.h"
#include "shell/shell_kinds.h"

#include <exception>

namespace kzm1 {

KindRegistry windowKinds() {
  KindRegistry kinds = KindRegistry::framework();
  registerShellKinds(kinds);
  registerNetworkKinds(kinds);
  registerEditorKinds(kinds);
  return kinds;
}

Assembly::Assembly(const AssemblyOptions& options) : options_(options) {
  device_ = options_.device;
  if (!device_) {
    ownDevice_ = std::make_unique<PortMidiDevice>();
    device_ = ownDevice_.get();
  }
  link_ = std::make_unique<Link>(*device_);
  link_->pollTimer = options_.timers;
  // The start-up runs the window's creation under the error policy, which
  // would swallow a refused registration: it is carried out and thrown here.
  std::exception_ptr failed;
  app_ = startUp(
      [this, &failed] {
        try {
          build();
        } catch (...) {
          failed = std::current_exception();
        }
      },
      options_.settingsFile);
  if (failed) std::rethrow_exception(failed);
}

void Assembly::build() {
  window_ = std::make_unique<Main>(windowKinds());
  Main& w = *window_;
  if (!options_.timers) w.find<FormTimer>(QStringLiteral("Timer1"))->setMode(FormTimer::Off);
  if (options_.availableHeight) w.setAvailableHeight(options_.availableHeight);
  // The window's Open shows the port window, which reports the link state to
  // the window: the hooks are in place before it.
  w.attachLink(*link_);
  installNetworkPage(w, *link_, options_.network);
  // The controls' Opens reach the editors' methods: installed before.
  editors_ = &installEditors(w, *link_);
  if (options_.front) {
    options_.front->behind = editors_;
    w.setEditors(options_.front);
  }
  if (options_.open) open();
}

Assembly::~Assembly() = default;

void Assembly::open() { window_->open(); }

void Assembly::destroyWindow() {
  editors_ = nullptr;
  window_.reset();
}

} // namespace kzm1
