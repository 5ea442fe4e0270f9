#pragma once
// The editors' control classes, for the window's kind registry.

namespace kzm1 {

class KindRegistry;

void registerEditorKinds(KindRegistry& kinds);

} // namespace kzm1
