#pragma once
// The application object: one for the run. It loads the settings before any
// window opens, answers Help > Product PDF Manuals whatever window is in front,
// and receives every error that escapes an event handler (the error policy).
//
// Start-up (startUp): document types, App with its menu bar, App's Help item,
// App's Open (the settings store, whose missing-file message comes here, before
// any window), then the main window; an error in one step ends that step only.

#include "foundation/version.h"

#include <QObject>
#include <exception>
#include <functional>
#include <memory>

namespace kzm1 {

class MenuBar1;

class App : public QObject {
  Q_OBJECT
public:
  App(); // installs Event_UnhandledException as the error policy
  ~App() override;

  static App* instance();

  void Event_Open(); // initconfig("kzm1")
  // Out of range: "An OutOfBounds Exception error has occurred!"; anything
  // else: nothing. Always true: the program goes on.
  bool Event_UnhandledException(std::exception_ptr error);
  bool Helppdf_Action();

  MenuBar1* menuBar() const;

  static constexpr int MajorVersion = version::kMajor;
  static constexpr int MinorVersion = version::kMinor;
  static constexpr int NonReleaseVersion = version::kBuild;
};

// Runs the start-up after the QApplication exists and returns App. The main
// window comes from `createMainWindow`, which shows it. Without
// `settingsFile` the settings stay in the table as the caller left it: no file
// is read or written (tests).
std::unique_ptr<App> startUp(const std::function<void()>& createMainWindow,
                             bool settingsFile = true);

} // namespace kzm1
