#pragma once
// Registers the editors' control classes with the form's kind registry. Call
// it before the main window is created.

namespace kzm1 {

void registerEditorKinds();

} // namespace kzm1
