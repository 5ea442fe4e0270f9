#pragma once
// What every page editor shares: the main window with its shared state and
// controls, the unit link, the window's checked control lookup, a helper to
// send a labelled 0x7D block, and the registrations of its answer handlers
// and window methods, which end with the editor.

#include "foundation/control.h"
#include "foundation/registration.h"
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

  // Registers the editor's window methods and answer handlers. A refused
  // registration (an answer the dispatch has no place for, a name or answer
  // another owner holds) throws.
  virtual void install() = 0;

protected:
  // The window's control of that name (and index), through the window's
  // checked lookup.
  template <class T> T* find(const char* name, int32_t index = kNoIndex) const {
    return main_.find<T>(QString::fromLatin1(name), index);
  }

  // Sets the send label and sends the block as a 0x7D message.
  void send(const QByteArray& label, const QByteArray& payload, uint8_t command) {
    link_.midi7d.cmdstring = label;
    link_.midi7d.midistring7d(payload, command);
  }
  // Registers an answer handler for a 0x7D command.
  template <class F> void onAnswer(uint8_t command, F handler) {
    registrations_ << link_.midi7d.handle(command, std::move(handler));
  }
  // Registers a window method that needs nothing of its sender.
  template <class F> void onEvent(const char* method, F handler) {
    registrations_ << main_.methods().add(
        QString::fromLatin1(method),
        std::function<void(QObject*)>([handler](QObject*) { handler(); }));
  }
  // Registers a window method of an array's members that needs only the
  // index of the member that raised it.
  template <class F> void onIndexed(const char* method, F handler) {
    onMethod(method, [handler](QObject* sender, const QVariantList&) {
      handler(controlIndex(sender));
      return QVariant();
    });
  }
  // Registers a window method that reads its sender or arguments or answers.
  void onMethod(const char* method, MethodRegistry::Method handler) {
    registrations_ << main_.methods().add(QString::fromLatin1(method), std::move(handler));
  }

  // Answers the load sequence waits for move it on by one.
  void advanceKstate() { main_.kstate += 1; }
  // The poll turn of a page whose turn is the upload's: its next step.
  void uploadStep() { link_.midi7d.chkmidi7d(); }

  Main& main_;
  Link& link_;

private:
  Registrations registrations_;
};

} // namespace kzm1
