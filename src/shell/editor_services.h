#pragma once
// What the shell calls of the page editors (src/editors), which sit above it:
// the editors install one implementation at start-up with
// Main::setEditors(). Every method does nothing by default, so the shell runs
// (and is tested) without editors.

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

class EditorServices {
public:
  virtual ~EditorServices() = default;

  // User keys and key selectors.
  virtual void Setbank() {}
  virtual void Clearuser8() {}
  virtual void inituser() {}
  virtual void getuserkeys() {}
  virtual void Sendkeys() {}
  // The key selectors puser(0..17).
  virtual void puserSetlist(int32_t /*selector*/) {}
  virtual void puserSetversion(int32_t /*selector*/, int32_t /*version*/) {}
  virtual void puserSetvorta(int32_t /*selector*/, int32_t /*type*/) {}
  // The function a selector holds in bank A (func1) or bank B (func2); -1 when
  // the selector does not exist.
  virtual int32_t puserFunc(int32_t /*selector*/, bool /*bankB*/) const { return -1; }

  // Names.
  virtual void Sendnames() {}
  virtual void initlbcues() {}

  // Set-up files and presets.
  virtual void User2file() {}
  virtual void savepreset1() {}

  // Cues, Auto, Lumex and Cal pages.
  virtual void init_automute() {}
  virtual void Setcuenames() {}
  virtual void updcalspeak() {}
  virtual void updcalpage() {}
  virtual void Cmd2lumex() {}
};

} // namespace kzm1
