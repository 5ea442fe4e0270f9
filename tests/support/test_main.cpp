// Runs every registered Qt Test class. Arguments that name a class select
// classes; everything else is passed on to QTest (e.g. a test function name
// after "--", or -v2).

#include "support/test_registry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace kzm1test {
std::vector<Registered>& registry() {
  static std::vector<Registered> r;
  return r;
}
} // namespace kzm1test

int main(int argc, char** argv) {
  // Tests never touch the real home folder: Qt's test mode puts the standard
  // folders under $HOME/.qttest, and $HOME is a temporary folder.
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toLocal8Bit());
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    qunsetenv(var);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);

  QStringList selected;
  // QtTest installs its crash handler anew in every qExec. From the second
  // class on, a fatal signal (a failed Q_ASSERT aborts) re-enters that
  // handler for ever, and the run only ends at the 300 s watchdog. Without
  // it the process ends at once, after the assert's message, and CTest
  // reports the failure.
  QStringList qtestArgs{QString::fromLocal8Bit(argv[0]), QStringLiteral("-nocrashhandler")};
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    bool isClass = false;
    for (const auto& r : kzm1test::registry())
      if (arg == QLatin1String(r.name)) isClass = true;
    (isClass ? selected : qtestArgs) << arg;
  }

  int failed = 0;
  for (const auto& r : kzm1test::registry()) {
    if (!selected.isEmpty() && !selected.contains(QLatin1String(r.name))) continue;
    auto test = r.make();
    failed += QTest::qExec(test.get(), qtestArgs) != 0 ? 1 : 0;
  }
  return failed == 0 ? 0 : 1;
}
