// Grabs the main window as the program assembles it, on the scripted MIDI
// peer with the simulated unit, after a whole read: one PNG per page into the
// folder given as the first argument (which must exist).
//
//   build/tests/grab_pages /tmp/shots [page ...]     # pages 0-11, default all
//   build/tests/grab_pages /tmp/shots chooser        # chooser.png only
//   build/tests/grab_pages /tmp/shots calibrate      # calibrate.png only
//
// "chooser" clicks the Names page's format column (row Alternate) with the
// pointer there and draws the default-format chooser that opens, under a
// plain title strip, where it stands over the window (chooser.png).
// "calibrate" opens calibrate mode on the Cal page with the access code and
// selects the speaker in the second column, so the trim slider's box shows
// (calibrate.png).
//
// Runs offscreen with a temporary home, like the tests.

#include "editors/assembly.h"
#include "editors/editors.h"
#include "editors/lbtrim.h"
#include "form/tab_panel.h"
#include "form/text_field.h"
#include "foundation/config.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "link/link.h"
#include "link/midiio.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/pointer_stub.h"
#include "support/simulated_unit.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

// The window with the chooser open from a click in the format column.
QPixmap chooserShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kNames);
  tick();
  auto* outputs = w.find<kzm1::qzlistbox>(QStringLiteral("lb_output"));
  const QPoint cell = outputs->visualRect(outputs->model()->index(1, 2)).center();
  kzm1test::ScopedPointer pointer(outputs->viewport()->mapToGlobal(cell));
  QTest::mouseClick(outputs->viewport(), Qt::LeftButton, {}, cell);
  kzm1::popupw3* chooser = assembly.editors().names.existingChooser();
  QPixmap shot = w.grab();
  if (!chooser) return shot;
  QPainter p(&shot);
  const QRect at(w.mapFromGlobal(chooser->geometry().topLeft()), chooser->size());
  const QRect title(at.left(), at.top() - 20, at.width(), 20);
  p.fillRect(title, QColor(0xD8, 0xD8, 0xD8));
  p.setPen(Qt::black);
  p.drawText(title, Qt::AlignCenter, chooser->windowTitle());
  p.drawPixmap(at.topLeft(), chooser->grab());
  p.setPen(Qt::darkGray);
  p.drawRect(title.united(at).adjusted(0, 0, -1, -1));
  return shot;
}

// The Cal page in calibrate mode with a speaker selected.
QPixmap calibrateShot(kzm1::Main& w, const std::function<void()>& tick) {
  w.TabPanel1()->setValue(kzm1::Main::kCal);
  tick();
  w.find<kzm1::TextField>(QStringLiteral("tpass"))->setText(QStringLiteral("6207"));
  w.find<kzm1::qzkey>(QStringLiteral("kCal"))->raiseEvent(QStringLiteral("action"));
  auto* speakers = w.find<kzm1::lbtrim>(QStringLiteral("lb_out_cal"));
  const QPoint cell = speakers->visualRect(speakers->model()->index(1, 1)).center();
  QTest::mouseClick(speakers->viewport(), Qt::LeftButton, {}, cell);
  return w.grab();
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [page ...] [chooser] [calibrate]\n", argv[0]);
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
  bool chooser = false, calibrate = false;
  for (int i = 2; i < argc; ++i) {
    if (QByteArray(argv[i]) == "chooser")
      chooser = true;
    else if (QByteArray(argv[i]) == "calibrate")
      calibrate = true;
    else
      pages << QByteArray(argv[i]).toInt();
  }
  if (pages.isEmpty() && !chooser && !calibrate)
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
  const auto tick = [&] {
    w.Timer1_Action();
    io.miditimer1()->Action();
  };
  // The whole read, ticked and polled by hand.
  for (int t = 0; t < 400 && (t < 2 || w.kstate != 0); ++t) tick();
  for (int p : pages) {
    w.TabPanel1()->setValue(p);
    tick();
    const QString file = out.filePath(QStringLiteral("page%1.png").arg(p, 2, 10, QLatin1Char('0')));
    if (!w.grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  const auto save = [&](const char* name, const QPixmap& shot) {
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!shot.save(file)) return false;
    std::printf("%s\n", qPrintable(file));
    return true;
  };
  if (chooser && !save("chooser.png", chooserShot(assembly, tick))) return 1;
  if (calibrate && !save("calibrate.png", calibrateShot(w, tick))) return 1;
  return 0;
}
