// What a session does besides the start-up, on the window as the program
// assembles it, with the simulated unit on the scripted MIDI peer:
//
// - BM_FullRead: a whole read of the unit's set-up with the unit answering
//   each request at once, ticked and polled by hand (the 50 ms tick and the
//   port window's poll). Counters per read: `ticks`, `steps` (how far
//   `kstate` moved) and `ticks_without_step` (ticks on which it did not move;
//   the unit answering at once, every tick must move the read on: 0).
// - BM_SetupFileSave / BM_SetupFileLoad: the set-up that read left, written
//   to a set-up file and loaded back from it.
// - BM_SetupFileRefused: a 40 MB file of speaker names, made in a temporary
//   folder, refused before it is read (bar: under 5 ms).
// - BM_SetupFileManySections: a 1 MiB file of "[KZM-1]" sections, the type
//   alternating 0 and 1, made in a temporary folder and refused for its
//   sections (bar: under 1 s).
// - BM_SetupFileRepeatedLines: a 1 MiB file of one "[Lumex]" section whose
//   lines alternate "true" and "false", offered with the Names page shown
//   and refused for its lines (bar: under 0.5 s).
// - BM_NamesRepaintLongCell: the Names page repainted after loading a file
//   whose `lb_qin` cell is 1 MB long; `ratio` is its time over that of the
//   page's repaint before the load, measured in the same run (bar: under 2).

#include "bench_app.h"
#include "editors/editors.h"
#include "editors/setup_file_editor.h"
#include "form/tab_panel.h"
#include "support/simulated_window.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

void BM_FullRead(benchmark::State& state) {
  kzm1test::SimulatedWindow sim;
  kzm1::Main& w = sim.window();
  sim.read(); // the read the opening armed
  int64_t ticks = 0, steps = 0, idle = 0, reads = 0;
  for (auto _ : state) {
    // Armed as a page change arms it, with the user keys not yet read (the
    // read then goes through every step, as the first one does).
    w.kstatedone = false;
    w.kstate = 1;
    for (int t = 0; t < 400 && w.kstate != 0; ++t) {
      const int32_t before = w.kstate;
      sim.tick();
      // The last step leaves `kstate` at 0.
      const int32_t moved = w.kstate == 0 ? 1 : w.kstate - before;
      ++ticks;
      if (moved > 0)
        steps += moved;
      else
        ++idle;
    }
    if (w.kstate != 0) {
      state.SkipWithError("the read did not end");
      return;
    }
    ++reads;
  }
  state.counters["ticks"] = double(ticks) / double(reads);
  state.counters["steps"] = double(steps) / double(reads);
  state.counters["ticks_without_step"] = double(idle) / double(reads);
}
BENCHMARK(BM_FullRead)->Unit(benchmark::kMillisecond);

// The window after a read, and a file that holds its set-up.
struct FileRig {
  kzm1test::SimulatedWindow sim;
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("bench.qzt"));
  kzm1::SetupFileEditor& editor = sim.assembly().editors().setupFile;
  FileRig() { sim.read(); }
};

void BM_SetupFileSave(benchmark::State& state) {
  FileRig rig;
  for (auto _ : state)
    if (!rig.editor.User2file1(rig.path)) return state.SkipWithError("not written");
}
BENCHMARK(BM_SetupFileSave)->Unit(benchmark::kMicrosecond);

void BM_SetupFileLoad(benchmark::State& state) {
  FileRig rig;
  if (!rig.editor.User2file1(rig.path)) return state.SkipWithError("not written");
  for (auto _ : state)
    if (!rig.editor.Fileload1(rig.path)) return state.SkipWithError("not read");
}
BENCHMARK(BM_SetupFileLoad)->Unit(benchmark::kMicrosecond);

void BM_SetupFileRefused(benchmark::State& state) {
  FileRig rig;
  const QString path = rig.folder.filePath(QStringLiteral("big.qzt"));
  QFile big(path);
  QByteArray chunk = "[Speaker Names]\n";
  while (chunk.size() < (1 << 20)) chunk += "Left\tLeft\tL\n";
  if (!big.open(QIODevice::WriteOnly)) return state.SkipWithError("not made");
  while (big.size() < (40 << 20))
    if (big.write(chunk) != chunk.size()) return state.SkipWithError("not made");
  big.close();
  for (auto _ : state) {
    if (rig.editor.Fileload1(path)) return state.SkipWithError("read");
    rig.sim.dialogs().messages.clear();
  }
  state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_SetupFileRefused)->Unit(benchmark::kMicrosecond);

bool writeFile(const QString& path, const QByteArray& contents) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}

void BM_SetupFileManySections(benchmark::State& state) {
  FileRig rig;
  const QString path = rig.folder.filePath(QStringLiteral("sections.qzt"));
  QByteArray file;
  int sections = 0;
  for (int type = 0; file.size() + 10 <= kzm1::kSetupFileLimit; type ^= 1, ++sections)
    file += "[KZM-1]\n" + QByteArray::number(type) + '\n';
  if (!writeFile(path, file)) return state.SkipWithError("not made");
  for (auto _ : state) {
    rig.editor.Fileload1(path);
    rig.sim.dialogs().messages.clear();
  }
  state.counters["sections"] = sections;
}
BENCHMARK(BM_SetupFileManySections)->Unit(benchmark::kMillisecond);

void BM_SetupFileRepeatedLines(benchmark::State& state) {
  FileRig rig;
  rig.sim.window().TabPanel1()->setValue(kzm1::Main::kNames);
  const QString path = rig.folder.filePath(QStringLiteral("lines.qzt"));
  QByteArray file = "[Lumex]\n";
  int lines = 0;
  for (bool on = true; file.size() + 6 <= kzm1::kSetupFileLimit; on = !on, ++lines)
    file += on ? "true\n" : "false\n";
  if (!writeFile(path, file)) return state.SkipWithError("not made");
  const QString refusal = "File not read: " + path + " (too many lines in [Lumex])";
  for (auto _ : state) {
    if (rig.editor.Fileload1(path)) return state.SkipWithError("loaded");
    if (rig.sim.dialogs().messages != QStringList{refusal})
      return state.SkipWithError("refused for another reason");
    rig.sim.dialogs().messages.clear();
  }
  state.counters["lines"] = lines;
}
BENCHMARK(BM_SetupFileRepeatedLines)->Unit(benchmark::kMillisecond);

void BM_NamesRepaintLongCell(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FileRig rig;
  rig.sim.window().TabPanel1()->setValue(kzm1::Main::kNames);
  QWidget& page = *rig.sim.window().TabPanel1()->page(kzm1::Main::kNames);
  // Painted as the window paints it, into an image of the page's size.
  QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
  const auto timed = [&page, &image] {
    const Clock::time_point start = Clock::now();
    page.render(&image);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  timed(); // the first paint lays the page out
  constexpr int kBefore = 50;
  double before = 0;
  for (int i = 0; i < kBefore; ++i) before += timed();
  before /= kBefore;
  const QString path = rig.folder.filePath(QStringLiteral("long.qzt"));
  if (!writeFile(path, "[Qin Names]\nQ1in\t" + QByteArray(1000 * 1000, 'N') + '\n'))
    return state.SkipWithError("not made");
  if (!rig.editor.Fileload1(path)) return state.SkipWithError("not read");
  double after = 0;
  for (auto _ : state) after += timed();
  state.counters["ratio"] = after / double(state.iterations()) / before;
}
BENCHMARK(BM_NamesRepaintLongCell)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kzm1bench::runWindowBenchmarks(argc, argv); }
