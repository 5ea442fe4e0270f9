#pragma once

namespace kzm1 {

// Registers the shell's control kinds (the front-panel screen) with the form.
void registerShellKinds();

} // namespace kzm1
