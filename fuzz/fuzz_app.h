#pragma once
// What a fuzz target that builds widgets makes for itself in
// LLVMFuzzerInitialize, so that it runs bare: the offscreen platform, one
// QApplication for the whole run, and the dialog seam, so that no input ever
// opens a real message box (which would block, or abort without a display).

#include "support/dialog_recorder.h"

#include <QApplication>

namespace kzm1fuzz {

// Call once, from LLVMFuzzerInitialize. The recorder lives for the run;
// targets clear its messages per input as they need.
inline kzm1test::DialogRecorder& startQt(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(*argc, *argv);
  static kzm1test::DialogRecorder* dialogs = new kzm1test::DialogRecorder;
  (void)app;
  kzm1::dialogs::install(dialogs);
  return *dialogs;
}

} // namespace kzm1fuzz
