/*
 * Builds the program's single menu bar and turns a chosen item into a routed command. The
 * constructor fills four menus through the Untitled methods, each adding a named menu and then its
 * items through addItem, so a menu must exist before its items go in. Every item's triggered
 * signal calls choose, which hands the item's object name and the active window to MenuRouter and
 * quits only when the quit item went unhandled. instance keeps the bar in a guarded pointer, so a
 * bar deleted with its window is made anew on the next call.
 */
#include "foundation/menu_bar1.h"

#include "foundation/menu_router.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace kzm1 {

namespace {

// "Cmd+l" -> Ctrl+L: the command modifier is Ctrl here, and the letter names a key.
QKeySequence keyOf(const QString& text) {
  // Cmd is replaced in any letter case and the whole text upper-cased, so "Cmd+l" becomes
  // "CTRL+L", which PortableText reads as Ctrl+L.
  QString portable = text;
  portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"), Qt::CaseInsensitive);
  return QKeySequence(portable.toUpper(), QKeySequence::PortableText);
}

QPointer<MenuBar1>& theInstance() {
  // The QPointer turns null when the bar is destroyed, which is how instance notices a bar gone
  // with its window.
  static QPointer<MenuBar1> bar;
  return bar;
}

} // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
  // The bar stays an ordinary widget inside the window instead of going to the platform's menu
  // bar.
  setNativeMenuBar(false);
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

MenuBar1* MenuBar1::instance() {
  QPointer<MenuBar1>& bar = theInstance();
  if (!bar) bar = new MenuBar1;
  return bar;
}

void MenuBar1::Untitled0() {
  addMenuNamed(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  addItem(QStringLiteral("FileMenu"), QStringLiteral("FileLoad"), QStringLiteral("Load"), "Cmd+l");
  addItem(QStringLiteral("FileMenu"), QStringLiteral("FileSave"), QStringLiteral("Save"), "Cmd+s");
  // The only item marked as the quit item, which choose falls back on when no handler takes it.
  addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("&Quit"), "Cmd+Q",
          true);
  // A null shortcut leaves the item with no key and no shortcutText property.
  addItem(QStringLiteral("FileMenu"), QStringLiteral("FileAbort"), QStringLiteral("Abort"),
          nullptr);
}

void MenuBar1::Untitled1() {
  addMenuNamed(QStringLiteral("ViewMenu"), QStringLiteral("View"));
  addItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewComms"), QStringLiteral("Comms"),
          nullptr);
  addItem(QStringLiteral("ViewMenu"), QStringLiteral("Viewconfig"), QStringLiteral("config"),
          nullptr);
}

void MenuBar1::Untitled2() {
  const QString menu = QStringLiteral("DefaultsMenu");
  addMenuNamed(menu, QStringLiteral("Defaults"));
  addItem(menu, QStringLiteral("DefaultsTBLB"), QStringLiteral("T/B + L/B"), nullptr);
  addItem(menu, QStringLiteral("DefaultsTBOnly"), QStringLiteral("T/B Only"), nullptr);
  addItem(menu, QStringLiteral("DefaultsNOTBorLB"), QStringLiteral("NO T/B or L/B"), nullptr);
}

void MenuBar1::Untitled3() {
  addMenuNamed(QStringLiteral("HelpMenu"), QStringLiteral("Help"));
  addItem(QStringLiteral("HelpMenu"), QStringLiteral("Helppdf"),
          QStringLiteral("Product PDF Manuals"), nullptr);
}

QMenu* MenuBar1::menuNamed(const QString& name) const {
  // Only top-level menus are searched, by object name; nullptr when none matches.
  for (QAction* a : actions())
    if (a->menu() && a->menu()->objectName() == name) return a->menu();
  return nullptr;
}

// Items are looked for one menu level deep only; the first match in menu order wins.
QAction* MenuBar1::item(const QString& name) const {
  for (QAction* m : actions())
    if (m->menu())
      for (QAction* a : m->menu()->actions())
        if (a->objectName() == name) return a;
  return nullptr;
}

QMenu* MenuBar1::addMenuNamed(const QString& name, const QString& caption) {
  QMenu* menu = addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

QAction* MenuBar1::addItem(const QString& menu, const QString& name, const QString& caption,
                           const char* shortcut, bool quitItem) {
  // The bar is each action's parent, so the actions go when the bar goes.
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (shortcut) {
    action->setProperty("shortcutText", QString::fromLatin1(shortcut));
    action->setShortcut(keyOf(QString::fromLatin1(shortcut)));
    // The menu bar serves every window: the front window decides what happens.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  if (quitItem) action->setMenuRole(QAction::QuitRole);
  // The lambda carries the action so choose learns which item fired; with this as context the
  // connection ends with the bar.
  connect(action, &QAction::triggered, this, [this, action] { choose(action); });
  // The named menu must already have been added.
  menuNamed(menu)->addAction(action);
  return action;
}

void MenuBar1::choose(QAction* item) {
  // With no active window the router tries only App's handlers.
  const bool handled =
      MenuRouter::instance().route(item->objectName(), QApplication::activeWindow());
  // A handled quit is left to its handler; an unhandled one asks every window to close and then
  // tells the event loop to quit.
  if (!handled && item->menuRole() == QAction::QuitRole) {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
  }
}

} // namespace kzm1
