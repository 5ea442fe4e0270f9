#pragma once

namespace kzm1 {

class KindRegistry;

// Registers the shell's control kinds (the front-panel screen) with the
// window's kind registry; the network page's come with registerNetworkKinds.
void registerShellKinds(KindRegistry& kinds);

} // namespace kzm1
