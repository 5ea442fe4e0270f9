#pragma once
// The main window as the program's assembly builds it, on a link whose sends
// and progress calls are recorded, with a dialog recorder, an empty settings
// store kept in the table only, and the timers stopped.

#include "editors/assembly.h"
#include "editors/editors.h"
#include "foundation/config.h"
#include "foundation/qzlistbox.h"
#include "link/midi_timer.h"
#include "link/midiio.h"
#include "link/sysex.h"
#include "support/dialog_recorder.h"
#include "support/scripted_midi_device.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QStringList>
#include <QTest>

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

// Names as a name block: each followed by a NUL.
inline QByteArray nameBlock(const QByteArrayList& names) {
  QByteArray block;
  for (const QByteArray& n : names) block += n + '\0';
  return block;
}

// Empties the settings before the window is built (no file carries them
// from test to test).
struct FreshSettings {
  FreshSettings() { kzm1::config::resetForTests(); }
  ~FreshSettings() { kzm1::config::resetForTests(); }
};

// A plain click inside a key (or any control).
inline void clickKey(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(10, 10));
}

// The settings file as the last run saved it (config::fileContent()), read
// into the store: what the next run starts from.
inline void restoreSettings(QByteArray file) {
  kzm1::config::resetForTests();
  QBuffer in(&file);
  in.open(QIODevice::ReadOnly);
  kzm1::config::readTable(in);
}

struct EditorsRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi; // no ports unless a test adds them
  FreshSettings settings;
  kzm1::Assembly assembly{{.device = &midi, .settingsFile = false, .timers = false, .open = false}};
  kzm1::Link& link = assembly.link();
  SentMessages traffic{link};
  ProgressCalls progress;
  kzm1::Main* main = &assembly.window();
  kzm1::Editors* editors = &assembly.editors();

  // Opened unless `opened` is false.
  explicit EditorsRig(bool opened = true) {
    link.setTraffic(&traffic);
    link.hooks.progress = &progress;
    if (opened) open();
  }

  // The window's Open.
  void open() { assembly.open(); }

  // A 0x7D answer from the unit, through the link's dispatch.
  void answer(uint8_t command, const QByteArray& payload) {
    link.midi7d.parsemidi7d(kzm1::SysexMessage(kzm1::frame7d(command, payload)));
  }

  template <class T> T* get(const char* name, int32_t index = kzm1::kNoIndex) const {
    return main->find<T>(QString::fromLatin1(name), index);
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
