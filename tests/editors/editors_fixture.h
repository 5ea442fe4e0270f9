#pragma once
// The main window with its editors installed on a link whose sends and
// progress calls are recorded, a dialog recorder, and an empty settings store.

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "form/form_timer.h"
#include "foundation/config.h"
#include "foundation/qzlistbox.h"
#include "link/midi_timer.h"
#include "link/midiio.h"
#include "link/sysex.h"
#include "shell/shell_kinds.h"
#include "support/dialog_recorder.h"
#include "support/scripted_midi_device.h"

#include <QByteArrayList>
#include <QStringList>

namespace kzm1test {

// What the link sends, each message with the send label it went out under.
struct SentMessages final : kzm1::TrafficWindow {
  explicit SentMessages(kzm1::Link& l) : link(l) {}
  void outlong(const QByteArray& m) override {
    sent << m;
    labels << link.midi7d.cmdstring;
  }
  void incack() override {}
  kzm1::Link& link;
  QByteArrayList sent;
  QByteArrayList labels;
};

struct ProgressCalls final : kzm1::ProgressWindow {
  void show() override {}
  void hide() override {}
  bool isShown() const override { return false; }
  void changestateno(int32_t) override {}
  void changeprocesslable(const QByteArray&) override {}
  void changestepno(int32_t n) override { steps << n; }
  QList<int32_t> steps;
};

inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

struct EditorsRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi; // no ports unless a test adds them
  kzm1::Link link{midi};
  SentMessages traffic{link};
  ProgressCalls progress;
  kzm1::Main* main = nullptr;
  kzm1::Editors* editors = nullptr;

  // The window as the program makes it, its timer stopped (tests call what
  // the ticks would); opened unless `opened` is false.
  explicit EditorsRig(bool opened = true) {
    // Settings in the table only: no file carries them from test to test.
    kzm1::config::resetForTests();
    kzm1::registerShellKinds();
    kzm1::registerEditorKinds();
    main = &kzm1::Main::instance();
    main->get<kzm1::FormTimer>(QStringLiteral("Timer1"))->setMode(kzm1::FormTimer::Off);
    main->attachLink(link);
    link.setTraffic(&traffic);
    link.hooks.progress = &progress;
    editors = &kzm1::installEditors(*main, link);
    if (opened) open();
  }
  ~EditorsRig() {
    kzm1::Main::destroyInstance();
    kzm1::config::resetForTests();
  }

  // The window's Open; the port window's input poll then runs only when called.
  void open() {
    main->open();
    if (kzm1::MidiIo* io = link.existingMidiio()) io->miditimer1()->setRepeating(false);
  }

  // A 0x7D answer from the unit, through the link's dispatch.
  void answer(uint8_t command, const QByteArray& payload) {
    link.midi7d.parsemidi7d(kzm1::SysexMessage(kzm1::frame7d(command, payload)));
  }

  template <class T> T* get(const char* name, int32_t index = kzm1::kNoIndex) const {
    return index == kzm1::kNoIndex ? main->get<T>(QString::fromLatin1(name))
                                   : main->get<T>(QString::fromLatin1(name), index);
  }
  kzm1::qzlistbox& list(const char* name) const { return *get<kzm1::qzlistbox>(name); }
  // Column `column` of every row of a list.
  QStringList column(const char* name, int column) const {
    QStringList cells;
    const kzm1::qzlistbox& l = list(name);
    for (int r = 0; r < l.listCount(); ++r) cells << l.cell(r, column);
    return cells;
  }

  // The sent messages and their labels as "label: hex" lines.
  QStringList sends() const {
    QStringList lines;
    for (qsizetype i = 0; i < traffic.sent.size(); ++i)
      lines << QString::fromLatin1(traffic.labels[i] + ": " + traffic.sent[i].toHex(' '));
    return lines;
  }
  void clearSends() {
    traffic.sent.clear();
    traffic.labels.clear();
    link.midi7d.cmdstring.clear();
  }
};

} // namespace kzm1test
