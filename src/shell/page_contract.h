#pragma once
// What one page of the main window does when it comes into view, on the send
// button below the pages and on the tick's poll turn. Each page's editor
// serves its page; the shell serves the pages that have none (Connect, Set
// IP, Help, Meters). The page switch, the send button and the tick ask the
// page in view and keep no switch of their own.

#include <QString>
#include <cstdint>

namespace kzm1 {

class PageContract {
public:
  virtual ~PageContract() = default;

  // The tab value of the page (Main::Page, 0-11).
  virtual int32_t page() const = 0;

  // Coming to the page. Unless this is false, the switch first arms an idle
  // load sequence and has the upload send the trims; then shown() makes the
  // page's request and prepares it.
  virtual bool armsLoadSequence() const = 0;
  virtual void shown() = 0;

  // The send button `ksend` on this page: its caption ("" for none) and what
  // a press does.
  virtual QString ksendCaption() const = 0;
  virtual void ksend() = 0;

  // The tick's poll turn, about once a second, while the page is in view.
  virtual void pollTurn() = 0;
};

} // namespace kzm1
