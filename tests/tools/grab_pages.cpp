// Grabs the main window as the program assembles it, on the scripted MIDI
// peer with the simulated unit, after a whole read: one PNG per page into the
// folder given as the first argument (which must exist).
//
//   build/tests/grab_pages /tmp/shots [page ...]     # pages 0-11, default all
//   build/tests/grab_pages /tmp/shots chooser        # chooser.png only
//   build/tests/grab_pages /tmp/shots calibrate      # calibrate.png only
//   build/tests/grab_pages /tmp/shots test 9         # the Ravon page in test mode
//   build/tests/grab_pages /tmp/shots lumex          # lumex.png only
//   build/tests/grab_pages /tmp/shots trim           # trim.png only
//   build/tests/grab_pages /tmp/shots network        # network.png only
//   build/tests/grab_pages /tmp/shots ports          # ports.png only
//
// "chooser" clicks the Names page's format column (row Alternate) with the
// pointer there and draws the default-format chooser that opens, under a
// plain title strip, where it stands over the window (chooser.png).
// "calibrate" opens calibrate mode on the Cal page with the access code and
// selects the speaker in the second column, so the trim slider's box shows
// (calibrate.png).
// "test" ticks "Show Test" first, and the Ravon page is grabbed after its
// poll turn has asked for the GPIO states. "lumex" picks the Lumex page's
// configuration "5.1/7.1/7.1.4", the bass extension link and the "7.1" key
// and mutes output 3, then grabs the page once the unit has answered the
// read-back (lumex.png). "trim" opens the Lumex trim chooser from output 2's
// "Trim" cell, set to -1.5dB, and draws it as "chooser" does (trim.png).
// "network" shows the Connect page's network group, which the window keeps
// hidden, with a found unit and two logged datagrams (network.png). "ports"
// shows the port window as its key does, polls the meters a while and grabs
// the window with its logs (ports.png).
//
// Runs offscreen with a temporary home, like the tests.

#include "editors/assembly.h"
#include "editors/editors.h"
#include "editors/lbtrim.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "form/tab_panel.h"
#include "form/text_field.h"
#include "foundation/list_box.h"
#include "foundation/popup_menu.h"
#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "link/lbenet.h"
#include "link/link.h"
#include "link/midiio.h"
#include "link/traffic_log.h"
#include "link/udp_datagram.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/pointer_stub.h"
#include "support/simulated_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

// Draws a small window that stands over the main window into its shot,
// under a plain title strip.
void drawOver(QPixmap& shot, const kzm1::Main& w, QWidget& window) {
  QPainter p(&shot);
  const QRect at(w.mapFromGlobal(window.geometry().topLeft()), window.size());
  const QRect title(at.left(), at.top() - 20, at.width(), 20);
  p.fillRect(title, QColor(0xD8, 0xD8, 0xD8));
  p.setPen(Qt::black);
  p.drawText(title, Qt::AlignCenter, window.windowTitle());
  p.drawPixmap(at.topLeft(), window.grab());
  p.setPen(Qt::darkGray);
  p.drawRect(title.united(at).adjusted(0, 0, -1, -1));
}

// Clicks a cell of a list with the pointer there.
void clickCell(kzm1::ListBox& list, int row, int column) {
  const QPoint cell = list.cellRect(row, column).center();
  kzm1test::ScopedPointer pointer(list.viewport()->mapToGlobal(cell));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
}

// The window with the chooser open from a click in the format column.
QPixmap chooserShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kNames);
  tick();
  clickCell(*w.find<kzm1::qzlistbox>(QStringLiteral("lb_output")), 1, 2);
  QPixmap shot = w.grab();
  if (kzm1::popupw3* chooser = assembly.editors().names.existingChooser())
    drawOver(shot, w, *chooser);
  return shot;
}

// The Cal page in calibrate mode with a speaker selected.
QPixmap calibrateShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kCal);
  tick();
  w.find<kzm1::TextField>(QStringLiteral("tpass"))->setText(QStringLiteral("6207"));
  w.find<kzm1::qzkey>(QStringLiteral("kCal"))->raiseEvent(QStringLiteral("action"));
  clickCell(*w.find<kzm1::lbtrim>(QStringLiteral("lb_out_cal")), 1, 1);
  return w.grab();
}

// The Lumex page with the trim chooser open from output 2's "Trim" cell.
QPixmap trimShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kLumex);
  tick();
  auto* list = w.find<kzm1::ListBox>(QStringLiteral("lb_lumex"));
  list->setCell(1, 2, QStringLiteral("-1.5dB"));
  clickCell(*list, 1, 2);
  QPixmap shot = w.grab();
  if (kzm1::wpopup* chooser = assembly.editors().lumex.existingChooser())
    drawOver(shot, w, *chooser);
  return shot;
}

// The Lumex page after a change and the unit's answer to the read-back.
QPixmap lumexShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kLumex);
  tick();
  Q_EMIT w.find<kzm1::PopupMenu>(QStringLiteral("pulumex"))->activated(2); // "5.1/7.1/7.1.4"
  QTest::mouseClick(w.find<kzm1::qzkey>(QStringLiteral("krearsw")), Qt::LeftButton);
  QTest::mouseClick(w.find<kzm1::qzkey>(QStringLiteral("klumexfmt"), 6), Qt::LeftButton);
  clickCell(*w.find<kzm1::ListBox>(QStringLiteral("lb_lumex")), 2, 3);
  // The set-up leaves within two ticks, the request three after it; poll
  // turns may hold both.
  for (int t = 0; t < 30; ++t) tick();
  return w.grab();
}

// The Connect page with its network group shown (the window's design hides
// it), a found unit in its list and traffic in its log.
QPixmap networkShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  w.TabPanel1()->setValue(kzm1::Main::kConnect);
  tick();
  w.find<kzm1::GroupBox>(QStringLiteral("GBEnet"))->show();
  const kzm1::DiscoveryAnswer unit{.device = "KZM-1",
                                   .buildDate = "2026-11-02",
                                   .unitName = "Studio A",
                                   .format = "7.1",
                                   .serialRaw = "0123456789",
                                   .serialHex = "30 31 32 33 34 35 36 37 38 39 "};
  w.find<kzm1::lbenet>(QStringLiteral("lbdiscover"))->addUnit(unit, "192.168.1.20");
  auto* log = w.find<kzm1::ListBox>(QStringLiteral("lbenetcom"));
  for (const char* data : {"@QZdev", "*QZdev,KZM-1,2026-11-02,Studio A,7.1,0123456789"})
    log->insertRow(0, QString::fromLatin1(kzm1::udpLogLine("192.168.1.20", data)));
  return w.grab();
}

// The port window as the user shows it after the read, with the traffic of
// a few meter polls in its logs and a row of "Input Events" selected.
QPixmap portsShot(kzm1::Assembly& assembly, const std::function<void()>& tick) {
  kzm1::Main& w = assembly.window();
  kzm1::MidiIo& io = assembly.link().midiio();
  io.togvisible();
  QCoreApplication::processEvents(); // the logs make their views once the window stays shown
  w.TabPanel1()->setValue(kzm1::Main::kMeters);
  for (int t = 0; t < 60; ++t) tick();
  io.eListin()->view().setCurrentIndex(io.eListin()->rows().index(1));
  return io.grab();
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s <folder> [page ...] [test] [chooser] [calibrate] [lumex] [trim] "
                 "[network] [ports]\n",
                 argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) return 2;
  // The shots besides the pages, by the argument that asks for them.
  using Shot = QPixmap (*)(kzm1::Assembly&, const std::function<void()>&);
  struct Extra {
    const char* name;
    Shot shot;
    bool wanted = false;
  };
  Extra extras[] = {{"chooser", chooserShot}, {"calibrate", calibrateShot}, {"lumex", lumexShot},
                    {"trim", trimShot},       {"network", networkShot},     {"ports", portsShot}};
  QList<int> pages;
  bool test = false, anyExtra = false;
  for (int i = 2; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    bool extra = false;
    for (Extra& e : extras)
      if (arg == e.name) extra = e.wanted = anyExtra = true;
    if (arg == "test")
      test = true;
    else if (!extra)
      pages << arg.toInt();
  }
  if (pages.isEmpty() && !anyExtra)
    for (int p = 0; p < 12; ++p) pages << p;

  kzm1test::SimulatedWindow sim;
  kzm1::Assembly& assembly = sim.assembly();
  kzm1::Main& w = sim.window();
  const auto tick = [&] { sim.tick(); };
  sim.read(); // the whole read, ticked and polled by hand
  if (test) w.find<kzm1::CheckBox>(QStringLiteral("cbtest"))->setValue(true);
  for (int p : pages) {
    w.TabPanel1()->setValue(p);
    tick();
    // A poll turn comes within 21 ticks.
    if (test && p == kzm1::Main::kRavon)
      for (int t = 0; t < 22; ++t) tick();
    const QString file = out.filePath(QStringLiteral("page%1.png").arg(p, 2, 10, QLatin1Char('0')));
    if (!w.grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  for (const Extra& e : extras) {
    if (!e.wanted) continue;
    const QString file = out.filePath(QString::fromLatin1(e.name) + QStringLiteral(".png"));
    if (!e.shot(assembly, tick).save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
