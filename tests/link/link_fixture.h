#pragma once
// What the link tests stand in for: the main window behind the link's hooks,
// recording what the link asks of it, and a send path and input log that
// record instead of reaching a port window.

#include "link/link.h"
#include "link/window_hooks.h"
#include "support/scripted_midi_device.h"

#include <QByteArrayList>
#include <QStringList>
#include <memory>

namespace kzm1test {

class FakeWindow final : public kzm1::WindowState,
                         public kzm1::ProgressWindow,
                         public kzm1::LinkStatus,
                         public kzm1::UnitReadouts,
                         public kzm1::UdpPath {
public:
  int32_t kstate() const override { return kstate_; }
  void setKstate(int32_t v) override { kstate_ = v; }
  QByteArray cueroute() const override { return cueroute_; }

  void show() override {
    shown = true;
    events << "show";
  }
  void hide() override {
    shown = false;
    events << "hide";
  }
  bool isShown() const override { return shown; }
  void changestateno(int32_t n) override { events << QString("state %1").arg(n); }
  void changeprocesslable(const QByteArray& t) override {
    events << "text " + QString::fromLatin1(t);
  }
  void changestepno(int32_t n) override { events << QString("step %1").arg(n); }

  void setmidiok(bool ok) override { midiok << ok; }

  void setCorerev(const QByteArray& t) override { corerev = t; }
  void setMainrev(const QByteArray& t) override { mainrev = t; }
  void setIpAddress(const QByteArray& t) override { ipaddr = t; }
  void setIpMask(const QByteArray& t) override { ipmask = t; }
  void Updmeters2(uint8_t m, uint8_t l) override { meters << QString("%1=%2").arg(m).arg(l); }
  void gpindisplay(uint8_t s) override { gpi << s; }

  void Tx_udpk(const QByteArray& d) override { udp << d; }

  void attach(kzm1::Link& link) { link.hooks = {this, this, this, this, this}; }

  int32_t kstate_ = 0;
  QByteArray cueroute_;
  bool shown = false;
  QStringList events; // the progress window's calls
  QList<bool> midiok;
  QByteArray corerev = "?.?", mainrev = "?.?", ipaddr, ipmask;
  QStringList meters;
  QList<uint8_t> gpi;
  QByteArrayList udp;
};

class RecordingTraffic final : public kzm1::TrafficWindow, public kzm1::InputLog {
public:
  void outlong(const QByteArray& m) override { sent << m; }
  void incack() override { ++acks; }
  bool logging() const override { return fvisible; }
  void logInput(const QByteArray& row) override { rows << row; }

  QByteArrayList sent;
  int acks = 0;
  bool fvisible = true;
  QByteArrayList rows;
};

// A link without a port window: what it sends and logs is recorded.
struct ModuleRig {
  ScriptedMidiDevice midi;
  std::unique_ptr<kzm1::Link> link = std::make_unique<kzm1::Link>(midi);
  FakeWindow window;
  RecordingTraffic traffic;
  ModuleRig() {
    window.attach(*link);
    link->setTraffic(&traffic);
    link->setInputLog(&traffic);
  }
};

inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

} // namespace kzm1test
