#pragma once
// A link with its real port window on the scripted MIDI peer, with the main
// window faked and message boxes recorded.

#include "foundation/config.h"
#include "link/midiio.h"
#include "link_fixture.h"
#include "support/dialog_recorder.h"

namespace kzm1test {

struct PortRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi;
  FakeWindow window;
  std::unique_ptr<kzm1::Link> link;

  PortRig() { kzm1::config::resetForTests(); }

  // Remembers the rows the lists choose at their next fill.
  void remember(const QString& in, const QString& out) {
    if (!in.isEmpty()) kzm1::config::putstring("Minport", in.toUtf8());
    if (!out.isEmpty()) kzm1::config::putstring("Moutport", out.toUtf8());
  }
  // Makes the link and its port window.
  kzm1::MidiIo& open() {
    link = std::make_unique<kzm1::Link>(midi);
    window.attach(*link);
    return link->midiio();
  }
  kzm1::MidiIo& io() { return link->midiio(); }

  static QStringList rows(const kzm1::PopupMenu& list) {
    QStringList r;
    for (int i = 0; i < list.listCount(); ++i) r << list.list(i);
    return r;
  }
  static QStringList rows(const kzm1::TrafficLog& log) {
    QStringList r;
    for (int i = 0; i < log.rows().rowCount(); ++i) r << log.rows().row(i);
    return r;
  }
};

} // namespace kzm1test
