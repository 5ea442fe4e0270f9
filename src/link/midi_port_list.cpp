/*
 * Implements the port lists. `Refresh` rebuilds the rows from the device's count and info, then
 * reselects the remembered row, and the change handling opens that device. `MidiIn::onChange` and
 * `MidiOut::onChange` close the current stream, open the selected device when a real row is
 * chosen, and pass the open's result to `settle`. `settle` stores the row text, or falls back to
 * "Select" and shows the error. `MidiOut` then writes through the open stream, refusing
 * system-exclusive buffers that `checkFrame` rejects.
 */
#include "link/midi_port_list.h"

#include "foundation/config.h"
#include "foundation/dialogs.h"
#include "link/sysex.h"

namespace kzm1 {

MidiPortList::MidiPortList(MidiDevice& device, QWidget* parent)
    : PopupMenu(parent), device_(device) {}

MidiPortList::~MidiPortList() { closeStream(); }

void MidiPortList::Refresh() {
  const int count = device_.countDevices();
  removeAllRows();
  addRow(QStringLiteral("Select"));
  setListIndex(0); // closes the open stream
  for (int d = 0; d < count; ++d) {
    const auto info = device_.deviceInfo(d);
    // Devices with no info or of the other direction get no row, so row numbers differ from device
    // numbers; the number travels in the row text and `selectedDevice` reads it back.
    if (!info || !lists(*info)) continue;
    addRow(QString::number(d) + u':' + QString::fromUtf8(info->name) + QStringLiteral(" - ") +
           QString::fromUtf8(info->interf));
  }
  const QString remembered = QString::fromUtf8(config::getstring(settingsKey()));
  if (remembered.isEmpty()) return;
  // Starting at 1 keeps "Select" from matching. The match is on the whole text, device number
  // included, so a device whose number changes after a rescan is not reselected.
  for (int row = 1; row < listCount(); ++row) {
    if (list(row).compare(remembered, Qt::CaseInsensitive) == 0) {
      setListIndex(row); // opens the device
      return;
    }
  }
}

void MidiPortList::closeStream() {
  // A failed open already leaves `portopen_` false, so there is nothing to close then.
  if (stream_ != kNoStream && portopen_) device_.close(stream_);
  stream_ = kNoStream;
  portopen_ = false;
}

// For example "3:Synth - ALSA" gives 3.
int MidiPortList::selectedDevice() const { return text().section(u':', 0, 0).toInt(); }

void MidiPortList::settle(int result, const QString& failure) {
  portopen_ = result == 0;
  if (portopen_) {
    config::putstring(settingsKey(), text().toUtf8());
    return;
  }
  // The nested change closes the stream and raises change1. For `MidiIn` it also raises
  // threadkill, which stops a poll the earlier threadrun may have started.
  setListIndex(0); // runs the change handling again: "Select"
  dialogs::messageBox(failure + QString::number(result));
}

QStringList MidiIn::eventNames() const {
  return PopupMenu::eventNames() << QStringLiteral("threadkill") << QStringLiteral("threadrun")
                                 << QStringLiteral("change1");
}

void MidiIn::onChange() {
  // Stops the poll before the stream it reads is closed.
  raiseEvent(QStringLiteral("threadkill"));
  closeStream();
  if (listIndex() > 0) {
    MidiStream stream = kNoStream;
    const int r = device_.openInput(stream, selectedDevice(), kBufferSize);
    stream_ = stream;
    raiseEvent(QStringLiteral("threadrun"));
    settle(r, QStringLiteral("bad input port "));
  }
  raiseEvent(QStringLiteral("change1"));
}

QStringList MidiOut::eventNames() const {
  return PopupMenu::eventNames() << QStringLiteral("change1");
}

void MidiOut::onChange() {
  closeStream();
  if (listIndex() > 0) {
    MidiStream stream = kNoStream;
    const int r = device_.openOutput(stream, selectedDevice(), kBufferSize, 0);
    stream_ = stream;
    settle(r, QStringLiteral("open midi output error:"));
  }
  raiseEvent(QStringLiteral("change1"));
}

int MidiOut::outlong(const QByteArray& message) {
  // No open port counts as written, so callers log no error for it.
  if (!portopen_) return kWritten;
  switch (checkFrame(bytesOf(message))) {
  case FrameCheck::NotFramed:
    return kNotFramed;
  case FrameCheck::HighByte:
    return kHighByte;
  case FrameCheck::Ok:
    break;
  }
  return device_.writeSysEx(stream_, bytesOf(message)) != 0 ? kWriteError : kWritten;
}

int MidiOut::outshort(const QByteArray& message) {
  if (!portopen_) return 0;
  uint32_t value = 0;
  // Little-endian packing: bytes 90 3C 7F give 0x007F3C90. Shorter messages leave the high bytes
  // zero, and bytes past the fourth are ignored.
  for (int i = 0; i < 4 && i < message.size(); ++i)
    value |= uint32_t(uint8_t(message[i])) << (8 * i);
  return device_.writeShort(stream_, int32_t(value)) != 0 ? 1 : 0;
}

} // namespace kzm1
