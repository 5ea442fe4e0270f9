#pragma once
// One run of the program, after the QApplication exists: the window as the
// assembly builds it with the real device, settings file and dialogs, opened
// and shown. The event loop is the caller's; the executable and the start-up
// benchmark both run it.

#include "editors/assembly.h"

namespace kzm1 {

class Program {
public:
  Program() = default;

private:
  Assembly assembly_;
};

} // namespace kzm1
