#pragma once
// The main window with its editors installed on a link whose sends and
// progress calls are recorded, a dialog recorder, and a fresh settings store.
// startUp() gives the window what its Open gives the editors (the cue-output
// list, the key lists filled, the formats, the default names and speaker
// tables) without the shell's own Open.

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "foundation/config.h"
#include "foundation/qzlistbox.h"
#include "link/sysex.h"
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

  explicit EditorsRig(bool open = true) {
    kzm1::config::resetForTests();
    kzm1::config::initconfig("kzm1");
    link.setTraffic(&traffic);
    link.hooks.progress = &progress;
    kzm1::registerEditorKinds();
    main = &kzm1::Main::instance();
    editors = &kzm1::installEditors(*main, link);
    if (open) {
      main->open();
      startUp();
    }
    dialogs->messages.clear(); // a first run's "config file missing"
  }
  ~EditorsRig() {
    kzm1::Main::destroyInstance();
    kzm1::config::resetForTests();
  }

  void startUp() {
    kzm1::Main& m = *main;
    m.formats = {"Multi", "Mono", "Stereo", "St. Down", "5.1 Down",
                 "5.1",   "7.1",  "2.1",    "LCRS",     "Atmos"};
    m.speak1 = m.altspeak1 = QByteArray("L\0R\0C\0LFE\0Ls\0Rs\0Lb\0Rb", 22);
    m.minispeak1 = QByteArray("L\0R\0", 4);
    m.input1 = QByteArray("Main\0Alt\0St-1\0St-2\0St-3\0St-4\0St-5\0St-6", 39);
    m.speaktranslate = {0, 6, 2, 7, 1, 4, 5, 3};
    m.revspeaktranslate = {0, 4, 2, 7, 5, 6, 1, 3};
    editors->initlbcues(); // as the unit-type set-up does
    editors->Setbank();
    editors->Clearuser8();
    editors->inituser();
    for (int i = 0; i < 18; ++i) editors->puserSetlist(i);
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
