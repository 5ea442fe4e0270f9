// Start-up of the program, from process start to the main window shown and
// the event loop running, side by side with a bare Qt program that shows a
// QMainWindow with a 12-page tab widget. Both run offscreen as child
// processes of this benchmark (this executable again, with a child argument),
// alternately, with $HOME in a temporary folder that holds an empty settings
// file. A child writes one byte to a pipe from its first event-loop turn and
// quits; the time is taken from just before the spawn to that byte.
//
// Counters: median milliseconds of each and their ratio. The bar: the median
// ratio of five runs of this benchmark at most 1.6, with all 329 controls
// created and opened at start; a list's item view may wait for the list's
// first show (the page in view makes its lists' views at once, the other
// pages and the port window's logs when the user opens them). Both children
// pay the process start, Qt's start and the font database; the program's
// share is Qt's own widget work (the creation and showing of its controls)
// and the controls' Opens (docs/architecture.md, "Performance"). The lists
// are Qt's item views for their keyboard and accessibility, which cost a few
// milliseconds more than lists the program drew itself; making them at their
// first show keeps most of that out of the start-up.

#include "editors/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* g_self = nullptr;
QByteArray g_home;

// In a child: signals the parent from the first event-loop turn, then quits.
int runChild(QApplication& app, int fd) {
  QTimer::singleShot(0, &app, [fd] {
    const char byte = 'x';
    (void)!write(fd, &byte, 1);
    close(fd);
    QApplication::quit();
  });
  return QApplication::exec();
}

int bareChild(int argc, char** argv, int fd) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* tabs = new QTabWidget;
  for (const char* page : {"Connect", "Preset", "User Keys", "Names", "Set IP", "Help", "Meters",
                           "Cues", "Auto", "Ravon", "Lumex", "Cal"})
    tabs->addTab(new QWidget, QString::fromLatin1(page));
  window.setCentralWidget(tabs);
  window.resize(774, 683);
  window.show();
  return runChild(app, fd);
}

int programChild(int argc, char** argv, int fd) {
  QApplication app(argc, argv);
  const kzm1::Program program;
  return runChild(app, fd);
}

// Runs one child and returns the seconds to its signal.
double timeChild(const char* mode) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "HOME=" + g_home.toStdString()};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
        std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
      env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = g_self, m = mode;
  char* argv[] = {self.data(), m.data(), const_cast<char*>(fd.c_str()), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int r = posix_spawn(&pid, g_self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double seconds = -1;
  char byte = 0;
  if (r == 0 && read(fds[0], &byte, 1) == 1)
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(fds[0]);
  if (r == 0) waitpid(pid, nullptr, 0);
  return seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartUp(benchmark::State& state) {
  std::vector<double> program, bare;
  for (auto _ : state) {
    const double b = timeChild("--bare-child");
    const double p = timeChild("--program-child");
    if (b < 0 || p < 0) {
      state.SkipWithError("a child did not start");
      return;
    }
    bare.push_back(b);
    program.push_back(p);
    state.SetIterationTime(p);
  }
  const double mp = median(program), mb = median(bare);
  state.counters["program_ms"] = mp * 1e3;
  state.counters["bare_qt_ms"] = mb * 1e3;
  state.counters["ratio"] = mb > 0 ? mp / mb : 0;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--bare-child") == 0)
    return bareChild(argc, argv, std::atoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--program-child") == 0)
    return programChild(argc, argv, std::atoi(argv[2]));

  // A settings file of 256 empty lines, so that no "missing" box waits.
  QTemporaryDir home;
  if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral(".config"))) return 2;
  QFile ini(home.path() + QStringLiteral("/.config/kzm1.ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 2;
  ini.write(QByteArray(256, '\n'));
  ini.close();
  g_home = home.path().toLocal8Bit();
  g_self = "/proc/self/exe";
  static char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    g_self = self;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
