#pragma once
// The main window as the program's assembly builds it, on a unit link over
// the scripted MIDI peer (optionally with the simulated unit behind it and
// its port remembered), message boxes recorded, settings in the table only,
// and both 50 ms timers stopped: tests tick by calling tick(). A recorder in
// front of the editors notes what the shell asks of them.

#include "editors/assembly.h"
#include "editors/editors.h"
#include "form/tab_panel.h"
#include "foundation/config.h"
#include "foundation/list_box.h"
#include "link/link.h"
#include "link/midiio.h"
#include "shell/main_window.h"
#include "shell/messw.h"
#include "support/dialog_recorder.h"
#include "support/recorded_editors.h"
#include "support/simulated_unit.h"

#include <QLabel>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace kzm1test {

struct ShellRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi;
  std::optional<SimulatedUnit> unit;
  RecordedEditors editors;
  std::unique_ptr<kzm1::Assembly> assembly;
  kzm1::Link* link = nullptr;
  kzm1::Main* main = nullptr;

  // With `setup`, the simulated unit is attached and its port remembered.
  // The window is built and not yet opened.
  explicit ShellRig(std::optional<UnitSetup> setup = UnitSetup::sample()) {
    kzm1::config::resetForTests();
    if (setup) {
      unit.emplace(midi, *setup);
      kzm1::config::putstring("Minport", unit->portRow().toUtf8());
      kzm1::config::putstring("Moutport", unit->portRow().toUtf8());
    }
    assembly = std::make_unique<kzm1::Assembly>(kzm1::AssemblyOptions{
        .device = &midi, .front = &editors, .settingsFile = false, .timers = false, .open = false});
    link = &assembly->link();
    main = &assembly->window();
  }
  ~ShellRig() {
    assembly.reset();
    kzm1::config::resetForTests();
  }

  // The window's Open.
  void open() { assembly->open(); }

  // One tick of the window's timer, then one of the port window's input poll.
  void tick() {
    main->Timer1_Action();
    poll();
  }
  void poll() {
    if (kzm1::MidiIo* io = link->existingMidiio()) io->miditimer1()->Action();
  }

  void page(int32_t p) { main->TabPanel1()->setValue(p); }
  kzm1::messw& messw() { return main->progress(); }
  QString text(const char* label) const {
    return main->find<QLabel>(QString::fromLatin1(label))->text();
  }

  // What the unit was sent, one entry per message: "7D 18", "7D 34 05", "7E 11".
  QStringList sent(qsizetype from = 0) const {
    QStringList out;
    const QList<SimulatedUnit::Request> all = unit->requests();
    for (qsizetype i = from; i < all.size(); ++i) {
      const auto& r = all[i];
      QString s = QStringLiteral("%1 %2")
                      .arg(r.id, 2, 16, QLatin1Char('0'))
                      .arg(r.command, 2, 16, QLatin1Char('0'));
      if (!r.payload.isEmpty()) s += QLatin1Char(' ') + QString::fromLatin1(r.payload.toHex(' '));
      out << s.toUpper();
    }
    return out;
  }
  qsizetype sentCount() const { return unit->received.size(); }
};

} // namespace kzm1test
