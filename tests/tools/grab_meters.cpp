// Grabs the Meters page as the program assembles it, on the scripted MIDI
// peer with the simulated unit, after a whole read, at screen sizes 10 and 25
// and at the device pixel ratio given (1 or 2), in two states: as the read
// and the page's poll leave it ("read"), and with every meter, peak mark and
// indicator active and the adjust pop-up shown ("busy"). Each state is saved
// twice: the whole window (meters_*.png) and the screen control alone
// (tft_*.png).
//
//   build/tests/grab_meters /tmp/shots 1      # ratio 1
//   build/tests/grab_meters /tmp/shots 2      # ratio 2
//   build/tests/grab_meters compare before/ after/
//
// "compare" reads every PNG of the first folder and its namesake in the
// second and prints, per file, the pixels that differ and their bounding box;
// it exits 1 when any differ.
//
// Runs offscreen with a temporary home, like the tests.

#include "form/tab_panel.h"
#include "shell/tftscreen.h"
#include "support/simulated_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int compare(const QDir& before, const QDir& after) {
  int differing = 0;
  const QStringList files = before.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    if (b.isNull() || a.size() != b.size()) {
      std::printf("%s: missing or of another size\n", qPrintable(name));
      ++differing;
      continue;
    }
    qint64 count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
      const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x)
        if (la[x] != lb[x]) {
          ++count;
          box |= QRect(x, y, 1, 1);
        }
    }
    std::printf("%s: %dx%d, %lld pixels differ", qPrintable(name), a.width(), a.height(), count);
    if (count) std::printf(" in %d,%d %dx%d", box.x(), box.y(), box.width(), box.height());
    std::printf("\n");
    if (count) ++differing;
  }
  return differing ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 4 && QByteArray(argv[1]) == "compare") {
    QCoreApplication app(argc, argv);
    return compare(QDir(QString::fromLocal8Bit(argv[2])), QDir(QString::fromLocal8Bit(argv[3])));
  }
  if (argc != 3 || (QByteArray(argv[2]) != "1" && QByteArray(argv[2]) != "2")) {
    std::fprintf(stderr, "usage: %s <folder> 1|2\n       %s compare <before> <after>\n", argv[0],
                 argv[0]);
    return 2;
  }
  const QByteArray ratio = argv[2];
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", ratio);
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) return 2;

  kzm1test::SimulatedWindow sim(2000);
  kzm1::Main& w = sim.window();
  auto* tft = w.find<kzm1::tftscreen>(QStringLiteral("tft"));
  sim.read();
  w.TabPanel1()->setValue(kzm1::Main::kMeters);
  for (int t = 0; t < 4; ++t) sim.tick(); // the page's poll and its answer

  const auto save = [&](const QString& state, int size) {
    const QString suffix = QStringLiteral("_s%1_r%2_%3.png").arg(size).arg(ratio).arg(state);
    for (const auto& [prefix, shot] :
         {std::pair{QStringLiteral("meters"), w.grab()}, {QStringLiteral("tft"), tft->grab()}}) {
      const QString file = out.filePath(prefix + suffix);
      if (!shot.save(file)) return false;
      std::printf("%s (%dx%d)\n", qPrintable(file), shot.width(), shot.height());
    }
    return true;
  };
  const auto both = [&](const QString& state) {
    for (int index : {0, 3}) {
      w.ksize_Action(index);
      if (!save(state, kzm1::Main::kMeterSizes[index])) return false;
    }
    return true;
  };
  if (!both(QStringLiteral("read"))) return 1;

  // Every meter, peak mark and indicator active, the pop-up shown, keys lit,
  // all inputs, five cues, speakers on and soloed, bank B.
  using U = kzm1test::SimulatedUnit;
  kzm1test::SimulatedUnit& unit = sim.unit();
  unit.send(U::frame7d(0x40, QByteArray("\x20\x1F\x1E\x1C\x19\x16\x14\x20", 8)));
  unit.send(U::frame7d(
      0x41, QByteArray("\x00\x05\x0A\x0F\x14\x19\x1E\x02\x0C\x18\x10\x0C\x18\x10\x0C\x18", 16)));
  unit.send(U::frame7d(0x42, QByteArray("\x55\x04\x03\x03\x03\x09\x00\x03"
                                        "\x00\x02\x3F\x07\x3F"
                                        "\x00\x30\x38\x28\x30\x30"
                                        "\x00\x00\x7F\x55\x0F\x00",
                                        25)));
  sim.assembly().link().midiio().miditimer1()->Action();
  return both(QStringLiteral("busy")) ? 0 : 1;
}
