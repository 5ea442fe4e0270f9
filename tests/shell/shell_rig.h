#pragma once
// The real main window with every control kind, on a unit link over the
// scripted MIDI peer (optionally with the simulated unit behind it and its
// port remembered), message boxes recorded, and both 50 ms timers stopped:
// tests tick by calling tick().
//
// RecordedEditors records what the shell asks of the page editors. By
// default it only records (the shell's own tests); with real editors it
// also hands every call on to the editors that installEditors made, whose
// answer handlers then take the unit's answers (the end-to-end tests).

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "form/form_timer.h"
#include "form/tab_panel.h"
#include "foundation/config.h"
#include "foundation/list_box.h"
#include "link/link.h"
#include "link/midiio.h"
#include "shell/main_window.h"
#include "shell/messw.h"
#include "shell/shell_kinds.h"
#include "support/dialog_recorder.h"
#include "support/simulated_unit.h"

#include <QLabel>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kzm1test {

class RecordedEditors final : public kzm1::EditorServices {
public:
  // Every call, e.g. "Setbank", "Setlist 3", "Setversion 2 5", "Setvorta 17 1".
  QStringList calls;
  // The editors the calls go on to; none: the calls are only recorded.
  kzm1::EditorServices* real = nullptr;
  // Without real editors, func1 / func2 of the key selectors, for the
  // screen's key labels.
  std::map<int32_t, std::pair<int32_t, int32_t>> funcs;
  // The next call whose record begins with this ("Setlist", "init_automute")
  // throws std::out_of_range, as a failing editor would; later calls work.
  QString failOnce;

  void Setbank() override { record("Setbank", &EditorServices::Setbank); }
  void Clearuser8() override { record("Clearuser8", &EditorServices::Clearuser8); }
  void inituser() override { record("inituser", &EditorServices::inituser); }
  void getuserkeys() override { record("getuserkeys", &EditorServices::getuserkeys); }
  void Sendkeys() override { record("Sendkeys", &EditorServices::Sendkeys); }
  void puserSetlist(int32_t i) override {
    take(QStringLiteral("Setlist %1").arg(i));
    if (real) real->puserSetlist(i);
  }
  void puserSetversion(int32_t i, int32_t v) override {
    calls << QStringLiteral("Setversion %1 %2").arg(i).arg(v);
    if (real) real->puserSetversion(i, v);
  }
  void puserSetvorta(int32_t i, int32_t t) override {
    calls << QStringLiteral("Setvorta %1 %2").arg(i).arg(t);
    if (real) real->puserSetvorta(i, t);
  }
  int32_t puserFunc(int32_t i, bool bankB) const override {
    if (real) return real->puserFunc(i, bankB);
    const auto it = funcs.find(i);
    if (it == funcs.end()) return -1;
    return bankB ? it->second.second : it->second.first;
  }
  void Sendnames() override { record("Sendnames", &EditorServices::Sendnames); }
  void initlbcues() override { record("initlbcues", &EditorServices::initlbcues); }
  void User2file() override { record("User2file", &EditorServices::User2file); }
  void savepreset1() override { record("savepreset1", &EditorServices::savepreset1); }
  void init_automute() override { record("init_automute", &EditorServices::init_automute); }
  void Setcuenames() override { record("Setcuenames", &EditorServices::Setcuenames); }
  void updcalspeak() override { record("updcalspeak", &EditorServices::updcalspeak); }
  void updcalpage() override { record("updcalpage", &EditorServices::updcalpage); }
  void Cmd2lumex() override { record("Cmd2lumex", &EditorServices::Cmd2lumex); }

private:
  void record(const char* call, void (EditorServices::*method)()) {
    take(QString::fromLatin1(call));
    if (real) (real->*method)();
  }
  void take(const QString& call) {
    calls << call;
    if (!failOnce.isEmpty() && call.startsWith(failOnce)) {
      failOnce.clear();
      throw std::out_of_range("editor stand-in fails once");
    }
  }
};

struct ShellRig {
  // The page editors behind the shell: stood in for by the recorder alone,
  // or the program's own (installEditors) with the recorder in front.
  enum class Editors { Recorded, Real };

  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi;
  std::optional<SimulatedUnit> unit;
  std::unique_ptr<kzm1::Link> link;
  RecordedEditors editors;
  kzm1::Main* main = nullptr;

  // With `setup`, the simulated unit is attached and its port remembered.
  explicit ShellRig(std::optional<UnitSetup> setup = UnitSetup::sample(),
                    Editors which = Editors::Recorded) {
    kzm1::config::resetForTests();
    if (setup) {
      unit.emplace(midi, *setup);
      kzm1::config::putstring("Minport", unit->portRow().toUtf8());
      kzm1::config::putstring("Moutport", unit->portRow().toUtf8());
    }
    link = std::make_unique<kzm1::Link>(midi);
    kzm1::registerShellKinds();
    kzm1::registerEditorKinds();
    main = &kzm1::Main::instance();
    main->get<kzm1::FormTimer>(QStringLiteral("Timer1"))->setMode(kzm1::FormTimer::Off);
    main->attachLink(*link);
    if (which == Editors::Real) editors.real = &kzm1::installEditors(*main, *link);
    main->setEditors(&editors);
  }
  ~ShellRig() {
    kzm1::Main::destroyInstance();
    link.reset();
  }

  // The window's Open; the port window's input poll is then stopped too.
  void open() {
    main->open();
    if (kzm1::MidiIo* io = link->existingMidiio()) io->miditimer1()->setRepeating(false);
  }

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
    const auto* l = main->get<QLabel>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<none>");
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
