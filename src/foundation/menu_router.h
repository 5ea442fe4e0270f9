#pragma once
// Menu commands reach their handlers by item name. A window registers the
// items it answers while it is the front window; App registers the ones it
// answers whatever window is in front. A chosen item goes to the front
// window's handler first and then, when there is none or it returns false,
// to App's. An item nobody handles does nothing.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace kzm1 {

class MenuRouter {
public:
  // Returns true when it handled the command.
  using Handler = std::function<bool()>;

  static MenuRouter& instance();

  // Item names compare without letter case. A window's handlers go with the window.
  void setWindowHandler(QWidget* window, const QString& item, Handler handler);
  void setAppHandler(const QString& item, Handler handler);
  void clear();

  // Runs a chosen item under the error policy (an error ends the command);
  // `front` is the front window or any widget in it. Returns whether a handler
  // handled it.
  bool route(const QString& item, QWidget* front);

private:
  struct Entry {
    QPointer<QWidget> window; // null for App's handlers
    bool app;
    QString item;
    Handler handler;
  };
  void set(Entry entry);
  const Handler* find(const QWidget* window, bool app, const QString& item);

  std::vector<Entry> entries_;
};

} // namespace kzm1
