#pragma once
// The program's one menu bar: File, View, Defaults and Help with their items,
// built once and never changed; every menu and item is always enabled. A
// chosen item is routed by its name (MenuRouter) to the front window, then to
// App; the quit item, when nobody handles it, quits the program.
//
// Each menu and item carries its name as its objectName; the items keep their
// shortcut in the original notation ("Cmd+l") under the property
// "shortcutText", with Cmd mapped to Ctrl.

#include <QMenuBar>

class QAction;
class QMenu;

namespace kzm1 {

class MenuBar1 : public QMenuBar {
  Q_OBJECT
public:
  explicit MenuBar1(QWidget* parent = nullptr); // builds the four menus (Untitled0..3)

  // The one instance, created on first use. The window that shows it owns it;
  // when that window goes, the next use creates it again.
  static MenuBar1* instance();

  QMenu* menuNamed(const QString& name) const;
  QAction* item(const QString& name) const;

  void Untitled0(); // File
  void Untitled1(); // View
  void Untitled2(); // Defaults
  void Untitled3(); // Help

private:
  QMenu* addMenuNamed(const QString& name, const QString& caption);
  QAction* addItem(const QString& menu, const QString& name, const QString& caption,
                   const char* shortcut, bool quitItem = false);
  void choose(QAction* item);
};

} // namespace kzm1
