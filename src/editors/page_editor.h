#pragma once
// What every page editor shares: the main window with its shared state and
// controls, the unit link, and small helpers to find a control (nullptr when
// the window has none of that name) and to send a labelled 0x7D block.

#include "foundation/control.h"
#include "link/link.h"
#include "shell/main_window.h"

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

class PageEditor {
public:
  PageEditor(Main& main, Link& link) : main_(main), link_(link) {}
  virtual ~PageEditor() = default;
  PageEditor(const PageEditor&) = delete;
  PageEditor& operator=(const PageEditor&) = delete;

  // Registers the editor's window methods and answer handlers.
  virtual void install() = 0;

protected:
  template <class T> T* find(const char* name) const {
    return main_.get<T>(QString::fromLatin1(name));
  }
  template <class T> T* find(const char* name, int32_t index) const {
    return main_.get<T>(QString::fromLatin1(name), index);
  }

  // Sets the send label and sends the block as a 0x7D message.
  void send(const QByteArray& label, const QByteArray& payload, uint8_t command) {
    link_.midi7d.cmdstring = label;
    link_.midi7d.midistring7d(payload, command);
  }
  // Registers an answer handler for a 0x7D command.
  template <class F> void onAnswer(uint8_t command, F handler) {
    link_.midi7d.setHandler(command, std::move(handler));
  }
  // Registers a window method that needs nothing of its sender.
  template <class F> void onEvent(const char* method, F handler) {
    main_.methods().add(QString::fromLatin1(method),
                        std::function<void(QObject*)>([handler](QObject*) { handler(); }));
  }

  // Answers the load sequence waits for move it on by one.
  void advanceKstate() { main_.kstate += 1; }

  Main& main_;
  Link& link_;
};

} // namespace kzm1
