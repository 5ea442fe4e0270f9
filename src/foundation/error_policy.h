#pragma once
// The program's error policy: an error that escapes an event handler ends that
// handler (what it changed stays changed), an index out of range shows one
// message box, any other error shows nothing, and the program goes on. Every
// event (wired control events, timers, menu actions, socket reads) runs through
// guarded(), so no exception ever crosses Qt's event loop.

#include <QtGlobal>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace kzm1 {

inline constexpr const char* kOutOfBoundsMessage = "An OutOfBounds Exception error has occurred!";

// Raised where code reaches through a control or window that does not exist.
struct NilObjectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Receives every error that escaped a handler; returns true to go on. App
// installs its Event_UnhandledException here; until then the default policy
// (reportUnhandled) applies.
using UnhandledHandler = std::function<bool(std::exception_ptr)>;
void setUnhandledHandler(UnhandledHandler handler);

// The default policy: out_of_range shows kOutOfBoundsMessage through the dialog
// seam, anything else nothing.
bool reportUnhandled(std::exception_ptr error) noexcept;

// Runs one event handler under the policy. Guards nest: inside a guarded
// handler (on the same event-loop level) an error passes on to the outermost
// guard, so it ends the whole event: a key's release stops after a failing
// `action` handler, before `mouseup1`. The outermost guard catches everything;
// a nested event loop (a modal box) starts a new outermost level, so no error
// ever leaves into Qt.
void guarded(const std::function<void()>& handler);

// Runs a handler as an outermost guard even inside another guarded handler.
// For code that Qt calls back from its own frames (painting, a delegate), where
// an error must stop at the callback and never unwind through Qt.
void isolated(const std::function<void()>& handler);

// Runs a query handler; on an error the query answers `fallback`.
template <class R, class F> R guardedValue(F&& handler, R fallback) {
  R result = fallback;
  guarded([&] { result = handler(); });
  return result;
}

// Checked element access for the unit's documented arrays: an index outside
// the container throws std::out_of_range, which the policy reports.
template <class C> decltype(auto) at(C& container, qsizetype index) {
  if (index < 0 || index >= qsizetype(std::size(container)))
    throw std::out_of_range("index " + std::to_string(index) + " out of range");
  return container[index];
}

} // namespace kzm1
