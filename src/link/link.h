#pragma once
// The unit link of one program run: the receiver and the two command modules
// with the unit image, the port window (created on first use), and the hooks
// into the main window. The program's assembly makes one; link tests make
// their own.

#include "link/enet_var.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/midisr.h"
#include "link/traffic.h"
#include "link/window_hooks.h"

#include <QPointer>

namespace kzm1 {

class MidiDevice;
class MidiIo;

class Link {
public:
  explicit Link(MidiDevice& device);
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  MidiDevice& device() const { return device_; }

  // The main window's parts, set by the shell; null ones do nothing.
  WindowHooks hooks;
  EnetVar enet_var;
  // Whether the port window's input poll runs on its 50 ms timer; tests that
  // poll by hand turn it off before the port window is made.
  bool pollTimer = true;

  Midisr midisr{*this};
  Midi7d midi7d{*this};
  Midi7e midi7e{*this};

  // The port window, created (and its remembered ports reopened) on first use.
  MidiIo& midiio();
  // The port window when it exists, without creating it.
  MidiIo* existingMidiio() const;
  // Called by the port window when its close box closes it.
  void forget(MidiIo* window);

  // The send path and the input log: the port window unless replaced.
  TrafficWindow& traffic() { return traffic_ ? *traffic_ : windowTraffic_; }
  InputLog& inputLog() { return inputLog_ ? *inputLog_ : windowLog_; }
  void setTraffic(TrafficWindow* traffic) { traffic_ = traffic; }
  void setInputLog(InputLog* log) { inputLog_ = log; }

  // The hooks, with stand-ins for those not set.
  WindowState& state();
  ProgressWindow& progress();
  LinkStatus& status();
  UnitReadouts& readouts();
  UdpPath& udp();

private:
  struct WindowTraffic final : TrafficWindow {
    explicit WindowTraffic(Link& l) : link(l) {}
    void outlong(const QByteArray& message) override;
    void incack() override;
    Link& link;
  };
  struct WindowLog final : InputLog {
    explicit WindowLog(Link& l) : link(l) {}
    bool logging() const override;
    void logInput(const QByteArray& row) override;
    Link& link;
  };
  struct OwnState final : WindowState {
    int32_t kstate() const override { return value; }
    void setKstate(int32_t v) override { value = v; }
    QByteArray cueroute() const override { return {}; }
    int32_t value = 0;
  };

  MidiDevice& device_;
  QPointer<MidiIo> window_;
  TrafficWindow* traffic_ = nullptr;
  InputLog* inputLog_ = nullptr;
  WindowTraffic windowTraffic_{*this};
  WindowLog windowLog_{*this};
  OwnState ownState_;
};

} // namespace kzm1
