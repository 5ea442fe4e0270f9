#pragma once
// The one assembly of the main window, as the program runs it, after the
// QApplication exists: the MIDI device and the unit link; then App's start-up
// (document types, menu bar, settings), inside which the window is made with
// every layer's control kinds, attached to the link, given the network page
// and the editors, and opened (its Open shows it). The program, every test rig, the
// benchmarks and the fuzz targets build the window here; they replace seams
// through the options, never by wiring by hand.
//
//   Assembly program;                                 // the program
//   Assembly rig({.device = &peer, .settingsFile = false, .timers = false});
//
// A registration the start-up refuses (a method or answer taken twice, an
// answer the dispatch has no place for, an unknown control) throws out of
// the constructor. Whether the constructor ends or throws, the members go in
// the reverse of their order here: the window, then the link, then the
// device, then App, and last the caller's dialogs come back.

#include "foundation/dialogs.h"
#include "shell/editor_services.h"
#include "shell/network_page.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kzm1 {

class App;
class Editors;
class KindRegistry;
class Link;
class Main;
class MidiDevice;

// Something that stands in front of the editors and hands every call on to
// them (a test's recorder): the assembly points it at the editors and gives
// it to the window in their place.
class EditorsFront : public EditorServices {
public:
  EditorServices* behind = nullptr;
};

struct AssemblyOptions {
  // The MIDI device; null: PortMidi, owned by the assembly.
  MidiDevice* device = nullptr;
  // Message boxes and dialogs for the assembly's life; null: as installed.
  DialogProvider* dialogs = nullptr;
  // The network page's interfaces, addresses and ports, and its socket.
  NetworkOptions network = {};
  // A recorder in front of the editors (not owned).
  EditorsFront* front = nullptr;
  // false: the settings stay in the table as the caller left it; no file is
  // read or written, so no "config file missing" box either.
  bool settingsFile = true;
  // false: the window's tick and the port window's input poll are stopped
  // before the window opens; the caller ticks and polls by hand.
  bool timers = true;
  // false: the window is not opened (open() does it later).
  bool open = true;
  // The screen's available height, which decides the size buttons shown.
  std::optional<int32_t> availableHeight = std::nullopt;
};

// Every layer's control kinds: what the window is built from.
KindRegistry windowKinds();

class Assembly {
public:
  explicit Assembly(const AssemblyOptions& options = {});
  ~Assembly(); // defaulted where the members' classes are complete
  Assembly(const Assembly&) = delete;
  Assembly& operator=(const Assembly&) = delete;

  // Opens the window, once.
  void open();
  // The window goes now, as at the end of the run, while the link stays:
  // nothing it or its editors registered may be reached after it.
  void destroyWindow();

  Main& window() const { return *window_; }
  Link& link() const { return *link_; }
  Editors& editors() const { return *editors_; }
  App& app() const { return *app_; }
  MidiDevice& device() const { return *device_; }

private:
  void build();

  AssemblyOptions options_;
  dialogs::Scoped dialogs_{options_.dialogs};
  std::unique_ptr<App> app_;
  std::unique_ptr<MidiDevice> ownDevice_;
  MidiDevice* device_ = nullptr;
  std::unique_ptr<Link> link_;
  std::unique_ptr<Main> window_;
  Editors* editors_ = nullptr;
};

} // namespace kzm1
