/*
 * Tests the application's menu bar, the menu router and start-up, with a dialog recorder capturing
 * messages and file requests. menus and items check the bar's menus, item names, captions,
 * shortcuts and quit role. The routing tests register handlers on MenuRouter::instance() and check
 * that a window's handler runs before App's, with item names matched regardless of case. startUp
 * runs kzm1::startUp with a main-window callback that records what already exists and then throws.
 * cleanup clears the router, deletes the menu bar instance and resets the settings store, so no
 * handler, bar or setting carries over from one test to the next.
 */
#include "foundation/app.h"
#include "foundation/config.h"
#include "foundation/error_policy.h"
#include "foundation/file_types1.h"
#include "foundation/menu_bar1.h"
#include "foundation/menu_router.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using kzm1::MenuBar1;
using kzm1::MenuRouter;

namespace {
// Names a submenu by its menu's objectName and a plain item by its own objectName, so the bar's
// entries and a menu's items can be listed the same way.
QStringList actionNames(const QList<QAction*>& actions) {
  QStringList names;
  for (QAction* a : actions) names << (a->menu() ? a->menu()->objectName() : a->objectName());
  return names;
}
} // namespace

class AppMenuTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Runs after every test function and resets the shared router, menu bar and settings store.
  void cleanup() {
    MenuRouter::instance().clear();
    delete MenuBar1::instance();
    kzm1::config::resetForTests();
  }

  void menus() {
    MenuBar1 bar;
    QCOMPARE(actionNames(bar.actions()),
             (QStringList{"FileMenu", "ViewMenu", "DefaultsMenu", "HelpMenu"}));
    QStringList captions;
    for (QAction* a : bar.actions()) captions << a->text();
    // Only File carries an ampersand mnemonic; the other captions are compared without one.
    QCOMPARE(captions, (QStringList{"&File", "View", "Defaults", "Help"}));
    QCOMPARE(actionNames(bar.menuNamed("FileMenu")->actions()),
             (QStringList{"FileLoad", "FileSave", "FileQuit", "FileAbort"}));
    QCOMPARE(actionNames(bar.menuNamed("ViewMenu")->actions()),
             (QStringList{"ViewComms", "Viewconfig"}));
    QCOMPARE(actionNames(bar.menuNamed("DefaultsMenu")->actions()),
             (QStringList{"DefaultsTBLB", "DefaultsTBOnly", "DefaultsNOTBorLB"}));
    QCOMPARE(actionNames(bar.menuNamed("HelpMenu")->actions()), QStringList{"Helppdf"});
  }

  // One row per item: only Load, Save and Quit have Ctrl shortcuts, and the empty QKeySequence
  // rows assert that an item has no shortcut at all.
  void items_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("FileLoad") << "FileLoad"
                              << "Load" << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("FileSave") << "FileSave"
                              << "Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("FileQuit") << "FileQuit"
                              << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("FileAbort") << "FileAbort"
                               << "Abort" << QKeySequence();
    QTest::newRow("ViewComms") << "ViewComms"
                               << "Comms" << QKeySequence();
    QTest::newRow("Viewconfig") << "Viewconfig"
                                << "config" << QKeySequence();
    QTest::newRow("DefaultsTBLB") << "DefaultsTBLB"
                                  << "T/B + L/B" << QKeySequence();
    QTest::newRow("DefaultsTBOnly") << "DefaultsTBOnly"
                                    << "T/B Only" << QKeySequence();
    QTest::newRow("DefaultsNOTBorLB") << "DefaultsNOTBorLB"
                                      << "NO T/B or L/B" << QKeySequence();
    QTest::newRow("Helppdf") << "Helppdf"
                             << "Product PDF Manuals" << QKeySequence();
  }
  void items() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    MenuBar1 bar;
    QAction* item = bar.item(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(item->isEnabled());
    // Comparing two bools checks both ways: FileQuit has QuitRole, and no other item has it.
    QCOMPARE(item->menuRole() == QAction::QuitRole, name == QLatin1String("FileQuit"));
  }

  // The front window's handler first, App's after it when there is none or it
  // declines; an item nobody handles does nothing.
  void routing() {
    kzm1test::ScopedDialogRecorder dialogs;
    MenuRouter& router = MenuRouter::instance();
    QWidget mainWindow, portWindow;
    // Routing from this child reaches mainWindow's handler, so the router resolves a widget to its
    // top-level window.
    auto* child = new QWidget(&mainWindow);
    QStringList calls;
    bool mainAnswer = true;
    router.setWindowHandler(&mainWindow, "FileLoad", [&] {
      calls << "main FileLoad";
      return mainAnswer;
    });
    // Registered in lower case and routed below as "FILELOAD", while the window handler uses
    // "FileLoad", so names must match regardless of case.
    router.setAppHandler("fileload", [&] {
      calls << "app FileLoad";
      return true;
    });
    QVERIFY(router.route("FileLoad", child));
    QCOMPARE(calls, QStringList{"main FileLoad"});
    // A window handler that returns false declines, and App's handler then runs after it; calls
    // grows from one entry to three.
    mainAnswer = false;
    QVERIFY(router.route("FILELOAD", &mainWindow));
    QCOMPARE(calls, (QStringList{"main FileLoad", "main FileLoad", "app FileLoad"}));
    calls.clear();
    // portWindow has no handler and nullptr stands for no front window; both fall through to App's
    // handler.
    QVERIFY(router.route("FileLoad", &portWindow));
    QVERIFY(router.route("FileLoad", nullptr));
    QCOMPARE(calls, (QStringList{"app FileLoad", "app FileLoad"}));
    // FileAbort has no handler anywhere, so route returns false and, as the next line checks,
    // shows nothing.
    QVERIFY(!router.route("FileAbort", &mainWindow));
    QVERIFY(dialogs->messages.isEmpty());
  }

  void routingErrorsAndClosedWindows() {
    kzm1test::ScopedDialogRecorder dialogs;
    MenuRouter& router = MenuRouter::instance();
    bool appRan = false;
    router.setAppHandler("ViewComms", [&] { return appRan = true; });
    auto window = std::make_unique<QWidget>();
    router.setWindowHandler(window.get(), "ViewComms",
                            []() -> bool { throw std::out_of_range("x"); });
    QVERIFY(!router.route("ViewComms", window.get()));
    QVERIFY(!appRan); // the error ended the command
    QCOMPARE(dialogs->messages.size(), 1);
    // After the window is gone, routing with no window still reaches App's handler, so the earlier
    // failure left it registered.
    window.reset();
    QVERIFY(router.route("ViewComms", nullptr));
    QVERIFY(appRan);
  }

  // Start-up: document types, menu bar and App's handler, settings (the
  // missing-file message before any window), then the main window.
  void startUp() {
    // With the settings file removed, initconfig reports it missing, and that message must already
    // be recorded when the window callback runs.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/kzm1.ini"));
    kzm1test::ScopedDialogRecorder dialogs;
    QStringList seenAtWindow;
    // The callback takes the place of opening the main window. It records the message count, the
    // settings path and the QZT type's name, then throws, to check that a failed window open shows
    // nothing and startUp still returns the App.
    const auto app = kzm1::startUp([&] {
      seenAtWindow << QString::number(dialogs->messages.size()) << kzm1::config::filePath()
                   << kzm1::FileTypes1::QZT().name;
      throw std::runtime_error("main window Open failed");
    });
    QVERIFY(app);
    QCOMPARE(app.get(), kzm1::App::instance());
    // A count of "1" shows that the missing-file message came before the window step.
    QCOMPARE(seenAtWindow.value(0), QStringLiteral("1"));
    QVERIFY(dialogs->messages.first().startsWith(QStringLiteral("config file missing ")));
    QVERIFY(seenAtWindow.value(1).endsWith(QStringLiteral("/kzm1.ini")));
    QCOMPARE(seenAtWindow.value(2), QStringLiteral("QZT"));
    QCOMPARE(dialogs->messages.size(), 1); // the window's failure showed nothing

    // Help > Product PDF Manuals answers whatever window is in front.
    MenuBar1::instance()->item("Helppdf")->trigger();
    // Helppdf answers with a file request titled "Select a pdf file" rather than a message.
    QCOMPARE(dialogs->fileRequests.size(), size_t(1));
    QCOMPARE(dialogs->fileRequests.front().title, QStringLiteral("Select a pdf file"));
    // Items nobody handles do nothing.
    for (const char* name : {"FileAbort", "Viewconfig", "DefaultsTBLB", "FileLoad"})
      MenuBar1::instance()->item(QString::fromLatin1(name))->trigger();
    QCOMPARE(dialogs->fileRequests.size(), size_t(1));
    QCOMPARE(dialogs->messages.size(), 1);

    // App is the error policy while it lives.
    kzm1::guarded([] { throw std::out_of_range("x"); });
    // With App alive as the error policy, guarded catches the out_of_range and shows
    // kOutOfBoundsMessage.
    QCOMPARE(dialogs->messages.last(), QString::fromLatin1(kzm1::kOutOfBoundsMessage));
  }

  // Ties App's version constants to the build's version macros.
  void appVersion() {
    QCOMPARE(kzm1::App::MajorVersion, KZM1_VERSION_MAJOR);
    QCOMPARE(kzm1::App::NonReleaseVersion, KZM1_VERSION_BUILD);
  }
};
KZM1_TEST(AppMenuTest)
#include "app_menu_test.moc"
