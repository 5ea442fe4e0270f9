#pragma once
// What the link needs of the main window and its progress window, as small
// interfaces that the shell implements. The link never includes the shell:
// the shell hands these to Link::hooks at start-up. A hook left null does
// nothing (and `kstate` then lives in the link itself), so the link also runs
// on its own in tests, benchmarks and fuzz targets.

#include <QByteArray>
#include <cstdint>

namespace kzm1 {

// The main window's shared state that answers and the upload read and write.
class WindowState {
public:
  virtual ~WindowState() = default;
  // The load sequence's step counter `kstate`.
  virtual int32_t kstate() const = 0;
  virtual void setKstate(int32_t value) = 0;
  // The cue routing bytes `cueroute` as last received or loaded (upload step 10).
  virtual QByteArray cueroute() const = 0;

  // Answers that advance the load sequence add one.
  void advanceKstate() { setKstate(kstate() + 1); }
};

// The progress window `messw`, shared by the load sequence and the upload.
class ProgressWindow {
public:
  virtual ~ProgressWindow() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
  virtual void changestateno(int32_t n) = 0;
  virtual void changeprocesslable(const QByteArray& text) = 0;
  virtual void changestepno(int32_t n) = 0;
};

// The main window's link status (`setmidiok`): both MIDI ports open or not.
class LinkStatus {
public:
  virtual ~LinkStatus() = default;
  virtual void setmidiok(bool ok) = 0;
};

// Controls and live displays that the unit's reports write into.
class UnitReadouts {
public:
  virtual ~UnitReadouts() = default;
  // Revision labels of the Connect page (`corerev`, `mainrev`).
  virtual void setCorerev(const QByteArray& text) = 0;
  virtual void setMainrev(const QByteArray& text) = 0;
  // The Set IP page: the address text into `ipaddr`, which is enabled with
  // `ksetip`; the mask text into `ipmask`, which is enabled.
  virtual void setIpAddress(const QByteArray& text) = 0;
  virtual void setIpMask(const QByteArray& text) = 0;
  // A meter level from a control change 112-119 (meter 0-7).
  virtual void Updmeters2(uint8_t meter, uint8_t level) = 0;
  // The general-purpose input states of the 0x7E report 0x24.
  virtual void gpindisplay(uint8_t states) = 0;
};

// The UDP path of the network link (`Tx_udpk`): sends "@midi" and a framed
// 0x7D message to the selected unit, only while one is selected.
class UdpPath {
public:
  virtual ~UdpPath() = default;
  virtual void Tx_udpk(const QByteArray& data) = 0;
};

struct WindowHooks {
  WindowState* state = nullptr;
  ProgressWindow* progress = nullptr;
  LinkStatus* status = nullptr;
  UnitReadouts* readouts = nullptr;
  UdpPath* udp = nullptr;
};

} // namespace kzm1
