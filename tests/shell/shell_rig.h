#pragma once
// The real main window with every control kind, on a unit link over the
// scripted MIDI peer (optionally with the simulated unit behind it and its
// port remembered), message boxes recorded, and both 50 ms timers stopped:
// tests tick by calling tick().
//
// The page editors are stood in for by StandInEditors: it records what the
// shell asks of them and, for every answer whose editor handler is not
// registered yet, moves the load sequence on as that handler would. Once the
// editors' own services and handlers are installed (installEditors), the
// stand-ins step aside by themselves.

#include "editors/editor_kinds.h"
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
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

namespace kzm1test {

class StandInEditors final : public kzm1::EditorServices {
public:
  // Every call, e.g. "Setbank", "Setlist 3", "Setversion 2 5", "Setvorta 17 1".
  QStringList calls;
  // The answers the stand-ins took because no editor handler was registered.
  QSet<uint8_t> stoodIn;
  // func1 / func2 of the key selectors, for the screen's key labels.
  std::map<int32_t, std::pair<int32_t, int32_t>> funcs;

  void Setbank() override { calls << "Setbank"; }
  void Clearuser8() override { calls << "Clearuser8"; }
  void inituser() override { calls << "inituser"; }
  void getuserkeys() override {
    calls << "getuserkeys";
    // As the user-key editor does with the link open: ask for function name 0.
    if (kzm1::Main::instance().fmidiok) kzm1::midi7d().midistring7d(QByteArray(1, '\0'), 0x34);
  }
  void Sendkeys() override { calls << "Sendkeys"; }
  void puserSetlist(int32_t i) override { calls << QStringLiteral("Setlist %1").arg(i); }
  void puserSetversion(int32_t i, int32_t v) override {
    calls << QStringLiteral("Setversion %1 %2").arg(i).arg(v);
  }
  void puserSetvorta(int32_t i, int32_t t) override {
    calls << QStringLiteral("Setvorta %1 %2").arg(i).arg(t);
  }
  int32_t puserFunc(int32_t i, bool bankB) const override {
    const auto it = funcs.find(i);
    if (it == funcs.end()) return -1;
    return bankB ? it->second.second : it->second.first;
  }
  void Sendnames() override { calls << "Sendnames"; }
  void initlbcues() override { calls << "initlbcues"; }
  void User2file() override { calls << "User2file"; }
  void savepreset1() override { calls << "savepreset1"; }
  void init_automute() override { calls << "init_automute"; }
  void Setcuenames() override { calls << "Setcuenames"; }
  void updcalspeak() override { calls << "updcalspeak"; }
  void updcalpage() override { calls << "updcalpage"; }
  void Cmd2lumex() override { calls << "Cmd2lumex"; }

  // Registers a stand-in for every editor answer that has no handler yet:
  // each advances `kstate` under the conditions the unit's protocol gives.
  void standInFor(kzm1::Link& link) {
    static const uint8_t kAdvancing[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x06, 0x07,
                                         0x09, 0x10, 0x2A, 0x2B, 0x37, 0x3A, 0x3B,
                                         0x3C, 0x3D, 0x3E, 0x3F, 0x4B, 0x4D};
    const auto standIn = [&](uint8_t command, kzm1::Midi7d::AnswerHandler handler) {
      if (link.midi7d.hasHandler(command)) return;
      stoodIn << command;
      link.midi7d.setHandler(command, std::move(handler));
    };
    for (uint8_t c : kAdvancing)
      standIn(c, [](const kzm1::SysexMessage&) { kzm1::Main::instance().kstate += 1; });
    standIn(0x34, [](const kzm1::SysexMessage& m) {
      const int n = m.byte(4).value_or(127);
      if (n == 127)
        kzm1::Main::instance().kstate += 1;
      else
        kzm1::midi7d().midistring7d(QByteArray(1, char(n + 1)), 0x34);
    });
    standIn(0x44, [](const kzm1::SysexMessage& m) {
      kzm1::Main& w = kzm1::Main::instance();
      if (m.payloadSize() != 6) return;
      if (w.kstate > 2) w.kstate += 1;
      w.cueroute = m.payload();
    });
  }
};

struct ShellRig {
  ScopedDialogRecorder dialogs;
  ScriptedMidiDevice midi;
  std::optional<SimulatedUnit> unit;
  std::unique_ptr<kzm1::Link> link;
  StandInEditors editors;
  kzm1::Main* main = nullptr;

  // With `setup`, the simulated unit is attached and its port remembered.
  explicit ShellRig(std::optional<UnitSetup> setup = UnitSetup::sample()) {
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
    installEditors();
  }
  ~ShellRig() {
    kzm1::Main::destroyInstance();
    link.reset();
  }

  // The page editors' services and answer handlers; stand-ins where they are missing.
  void installEditors() {
    main->setEditors(&editors);
    editors.standInFor(*link);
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
