/*
 * Keeps one list of handler entries and runs the matching one when an item is chosen. set replaces
 * the handler of an entry with the same owner and item, so each pair holds at most one handler.
 * find first erases entries whose window has been destroyed, and route tries the front window's
 * entry before App's, all inside guarded.
 */
#include "foundation/menu_router.h"

#include "foundation/error_policy.h"

#include <algorithm>

namespace kzm1 {

MenuRouter& MenuRouter::instance() {
  static MenuRouter router;
  return router;
}

void MenuRouter::setWindowHandler(QWidget* window, const QString& item, Handler handler) {
  // A null window registers nothing; any widget stands for its top-level window.
  if (!window) return;
  set({window->window(), false, item, std::move(handler)});
}

void MenuRouter::setAppHandler(const QString& item, Handler handler) {
  set({nullptr, true, item, std::move(handler)});
}

void MenuRouter::set(Entry entry) {
  for (Entry& e : entries_)
    if (e.app == entry.app && e.window == entry.window &&
        e.item.compare(entry.item, Qt::CaseInsensitive) == 0) {
      e.handler = std::move(entry.handler);
      return;
    }
  entries_.push_back(std::move(entry));
}

void MenuRouter::clear() { entries_.clear(); }

const MenuRouter::Handler* MenuRouter::find(const QWidget* window, bool app, const QString& item) {
  std::erase_if(entries_, [](const Entry& e) { return !e.app && !e.window; }); // closed windows
  for (const Entry& e : entries_)
    if (e.app == app && (app || e.window == window) &&
        e.item.compare(item, Qt::CaseInsensitive) == 0)
      return &e.handler;
  return nullptr;
}

bool MenuRouter::route(const QString& item, QWidget* front) {
  bool handled = false;
  guarded([&] {
    // Copies: a handler may register or drop handlers.
    if (front)
      if (const Handler* h = find(front->window(), false, item); h && *h) handled = Handler(*h)();
    if (handled) return;
    if (const Handler* h = find(nullptr, true, item); h && *h) handled = Handler(*h)();
  });
  return handled;
}

} // namespace kzm1
