// Grabs the main window as the program assembles it, on the scripted MIDI
// peer with the simulated unit, after a whole read: one PNG per page into the
// folder given as the first argument (which must exist).
//
//   build/tests/grab_pages /tmp/shots [page ...]     # pages 0-11, default all
//
// Runs offscreen with a temporary home, like the tests.

#include "editors/assembly.h"
#include "form/tab_panel.h"
#include "foundation/config.h"
#include "link/link.h"
#include "link/midiio.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/simulated_unit.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [page ...]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) return 2;
  QList<int> pages;
  for (int i = 2; i < argc; ++i) pages << QByteArray(argv[i]).toInt();
  if (pages.isEmpty())
    for (int p = 0; p < 12; ++p) pages << p;

  kzm1test::ScopedDialogRecorder dialogs;
  kzm1test::ScriptedMidiDevice midi;
  kzm1test::SimulatedUnit unit(midi);
  kzm1::config::resetForTests();
  kzm1::config::putstring("Minport", unit.portRow().toUtf8());
  kzm1::config::putstring("Moutport", unit.portRow().toUtf8());
  kzm1::Assembly assembly({.device = &midi, .settingsFile = false, .timers = false});
  kzm1::Main& w = assembly.window();
  kzm1::MidiIo& io = assembly.link().midiio();
  // The whole read, ticked and polled by hand.
  for (int t = 0; t < 400 && (t < 2 || w.kstate != 0); ++t) {
    w.Timer1_Action();
    io.miditimer1()->Action();
  }
  for (int p : pages) {
    w.TabPanel1()->setValue(p);
    w.Timer1_Action();
    io.miditimer1()->Action();
    const QString file = out.filePath(QStringLiteral("page%1.png").arg(p, 2, 10, QLatin1Char('0')));
    if (!w.grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
