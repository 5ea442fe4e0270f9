#pragma once
// A drop-down list of MIDI ports: row 0 "Select" (no device), then one row
// "<device number>:<name> - <interface>" per device with the list's direction.
// The list opens a stream on the chosen device, remembers the row text of the
// last successful open in the settings and chooses that row again whenever it
// is filled. Its change handling runs at every change of the selected row, by
// the user or by code.

#include "foundation/control.h"
#include "foundation/popup_menu.h"
#include "link/midi_device.h"

#include <QByteArray>

namespace kzm1 {

class MidiPortList : public PopupMenu, public SelfOpening {
  Q_OBJECT
public:
  MidiPortList(MidiDevice& device, QWidget* parent);
  ~MidiPortList() override;

  // Every port list opens its streams with room for 100 events.
  static constexpr int kBufferSize = 100;

  MidiStream stream() const { return stream_; }
  bool portopen() const { return portopen_; }

  // Fills the list and selects the remembered row.
  void Refresh();
  // The open handling: fills the list.
  void ownOpen() override { Refresh(); }
  // The close handling: closes the stream when one is open.
  void closeHandling() { closeStream(); }

protected:
  virtual bool lists(const MidiDeviceInfo& info) const = 0;
  // The settings key of the remembered row ("Minport", "Moutport").
  virtual QByteArray settingsKey() const = 0;

  void closeStream();
  // The device number of the selected row: its text up to the first ":".
  int selectedDevice() const;
  // After an open with `result`: on success the selected row's text goes
  // under the settings key; on failure the list returns to "Select" and the
  // message box shows `failure` and the error number.
  void settle(int result, const QString& failure);

  MidiDevice& device_;
  MidiStream stream_ = kNoStream;
  bool portopen_ = false;
};

// The input port list `midiin`. Raises threadkill at the start of every
// change, threadrun once it has tried to open a device, and change1 at the end.
class MidiIn final : public MidiPortList {
  Q_OBJECT
public:
  using MidiPortList::MidiPortList;
  QStringList eventNames() const override;

protected:
  bool lists(const MidiDeviceInfo& info) const override { return info.input; }
  QByteArray settingsKey() const override { return "Minport"; }
  void onChange() override;
};

// The output port list `midiout`, the program's one writer of MIDI messages.
class MidiOut final : public MidiPortList {
  Q_OBJECT
public:
  using MidiPortList::MidiPortList;
  QStringList eventNames() const override;

  // Results of outlong.
  static constexpr int kWritten = 0;    // written, or no output port open
  static constexpr int kWriteError = 2; // PortMidi reported an error
  static constexpr int kNotFramed = 3;  // refused: not F0 ... F7
  static constexpr int kHighByte = 4;   // refused: a byte above 0x7F inside the frame

  // Writes one system-exclusive message; only a buffer that runs from its F0
  // to its F7 with only 7-bit bytes between reaches the device.
  int outlong(const QByteArray& message);
  // Writes a short message: the first four bytes, status byte lowest.
  // 0: written or no port open; 1: PortMidi reported an error.
  int outshort(const QByteArray& message);

protected:
  bool lists(const MidiDeviceInfo& info) const override { return info.output; }
  QByteArray settingsKey() const override { return "Moutport"; }
  void onChange() override;
};

} // namespace kzm1
