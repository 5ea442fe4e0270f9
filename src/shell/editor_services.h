#pragma once
// What the shell calls of the page editors (src/editors), which sit above it:
// the editors install one implementation at start-up with
// Main::setEditors(). Every call is pure, so an implementation that misses
// one does not compile; the shell's tests record these calls through this
// same interface.

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

class PageContract;

class EditorServices {
public:
  virtual ~EditorServices() = default;

  // User keys and the key selectors puser(0..17).
  virtual void Setbank() = 0;
  virtual void Clearuser8() = 0;
  virtual void inituser() = 0;
  virtual void getuserkeys() = 0;
  virtual void puserSetlist(int32_t selector) = 0;
  virtual void puserSetversion(int32_t selector, int32_t version) = 0;
  virtual void puserSetvorta(int32_t selector, int32_t type) = 0;
  // The function a selector holds in bank A (func1) or bank B (func2).
  virtual int32_t puserFunc(int32_t selector, bool bankB) const = 0;

  // Names: the send of all of them (the Meters page's send button), and the
  // cue outputs' list for the unit type.
  virtual void Sendnames() = 0;
  virtual void initlbcues() = 0;

  // A preset save waiting for the end of a read.
  virtual void savepreset1() = 0;

  // The Auto page's preset keys take the names stored with their presets
  // (the window's Open).
  virtual void Setautolabels() = 0;
  // The end of a read and the Lumex countdown.
  virtual void init_automute() = 0;
  virtual void updcalpage() = 0;
  virtual void Cmd2lumex() = 0;

  // The editor that serves a page (a tab value), or nullptr for a page the
  // shell serves itself.
  virtual PageContract* pageEditor(int32_t page) = 0;
};

} // namespace kzm1
