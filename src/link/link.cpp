#include "link/link.h"

#include "link/midiio.h"

namespace kzm1 {

namespace {

struct NoProgress final : ProgressWindow {
  void show() override {}
  void hide() override {}
  bool isShown() const override { return false; }
  void changestateno(int32_t) override {}
  void changeprocesslable(const QByteArray&) override {}
  void changestepno(int32_t) override {}
};
struct NoStatus final : LinkStatus {
  void setmidiok(bool) override {}
};
struct NoReadouts final : UnitReadouts {
  void setCorerev(const QByteArray&) override {}
  void setMainrev(const QByteArray&) override {}
  void setIpAddress(const QByteArray&) override {}
  void setIpMask(const QByteArray&) override {}
  void Updmeters2(uint8_t, uint8_t) override {}
  void gpindisplay(uint8_t) override {}
};
struct NoUdp final : UdpPath {
  void Tx_udpk(const QByteArray&) override {}
};

} // namespace

Link::Link(MidiDevice& device) : device_(device) {}

// window_ is a QPointer, so a window deleted elsewhere already reads null here and is not deleted
// twice.
Link::~Link() { delete window_.data(); }

MidiIo& Link::midiio() {
  if (!window_) {
    // Known before it opens: the open reports the link state, and whatever
    // that sends must reach this window, not make a second one.
    window_ = new MidiIo(*this);
    window_->open();
  }
  return *window_;
}

MidiIo* Link::existingMidiio() const { return window_.data(); }

void Link::forget(MidiIo* window) {
  // Only the window this link holds is forgotten; a call for any other window leaves window_ as it
  // is.
  if (window_ == window) window_ = nullptr;
}

WindowState& Link::state() { return hooks.state ? *hooks.state : ownState_; }

ProgressWindow& Link::progress() {
  static NoProgress none;
  return hooks.progress ? *hooks.progress : none;
}

LinkStatus& Link::status() {
  static NoStatus none;
  return hooks.status ? *hooks.status : none;
}

UnitReadouts& Link::readouts() {
  static NoReadouts none;
  return hooks.readouts ? *hooks.readouts : none;
}

UdpPath& Link::udp() {
  static NoUdp none;
  return hooks.udp ? *hooks.udp : none;
}

void Link::WindowTraffic::outlong(const QByteArray& message) { link.midiio().outlong(message); }
void Link::WindowTraffic::incack() { link.midiio().incack(); }

bool Link::WindowLog::logging() const {
  const MidiIo* w = link.existingMidiio();
  // Logging is on only while the window exists and is visible; this check never creates the
  // window.
  return w && w->fvisible();
}

void Link::WindowLog::logInput(const QByteArray& row) {
  if (MidiIo* w = link.existingMidiio()) w->logInput(row);
}

} // namespace kzm1
