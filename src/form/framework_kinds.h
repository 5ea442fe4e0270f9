#pragma once
// Registers the form's own kinds: the framework controls and the shared
// controls of the foundation.

namespace kzm1 {

class KindRegistry;
void registerFrameworkKinds(KindRegistry& registry);

} // namespace kzm1
