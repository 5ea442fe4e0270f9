#pragma once
// The MIDI port window `midiio`: the input and output port lists, the input
// poll, the traffic logs and counters, the hand-typed test message, and the
// program's one MIDI send path (`outlong`). It exists at most once (Link
// creates it on first use); its close box closes it together with its
// streams, while "Hide" and the main window's keys only hide it.
//
// Logging: sent messages and received packets are logged while `fvisible` is
// true, that is from the user's showing of the window until it is hidden; the
// window's own show and hide at start-up leave it false.

#include "foundation/anchors.h"
#include "link/midi_port_list.h"
#include "link/midi_timer.h"
#include "link/traffic_log.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kzm1 {

class Link;

class MidiIo final : public QWidget {
  Q_OBJECT
public:
  explicit MidiIo(Link& link);
  ~MidiIo() override;

  // Fills both port lists (reopening the remembered ports) and shows the window.
  void open();

  bool fvisible() const { return fvisible_; }
  int32_t ackcnt() const { return ackcnt_; }
  int32_t errorcounter() const { return errorcounter_; }

  void outlong(const QByteArray& message);
  void outshort(const QByteArray& message);
  void setvisible(bool flag);
  void togvisible() { setvisible(!fvisible_); }
  void incack();
  // Tells the main window whether both ports are open.
  void Midiok();
  // Closes both streams, re-reads the devices and refills both lists.
  void Refreshmidi();
  // Shows a received packet in "Input Blocks".
  void Showpacket(const Packet& packet);
  // A row at the top of "Input Events" (the receiver's log).
  void logInput(const QByteArray& row);

  // Handlers of the controls.
  void krefresk_Action() { Refreshmidi(); }
  void khide_Action();
  void kclear_Action();
  void sendmidi_Action();
  void miditimer1_newdata(const Packet& packet);
  void cbmac_Action();

  // The controls.
  MidiIn* midiin1() const { return midiin1_; }
  MidiOut* midiout1() const { return midiout1_; }
  MidiTimer* miditimer1() const { return miditimer1_; }
  TrafficLog* eListin() const { return eListin_; }
  TrafficLog* eListout() const { return eListout_; }
  TrafficLog* eListblk() const { return eListblk_; }
  QLineEdit* midistring() const { return midistring_; }
  QCheckBox* cbmac() const { return cbmac_; }
  QLabel* ackcount() const { return ackcount_; }
  QLabel* lasterror() const { return lasterror_; }
  QLabel* errorcount() const { return errorcount_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  struct Placement {
    QWidget* widget;
    QRect design;
    uint8_t anchors;
  };
  template <class W> W* place(W* widget, QRect design, uint8_t anchors = AnchorLeft | AnchorTop);
  void countError(const QByteArray& name);
  // A row of the output log, written only while the window logs (fvisible).
  void noteOutput(const QString& row) {
    if (fvisible_) eListout_->rows().insertTop(row);
  }

  Link& link_;
  bool fvisible_ = false;
  bool closed_ = false;
  int32_t ackcnt_ = 0;
  int32_t errorcounter_ = 0;
  std::vector<Placement> placements_;

  MidiIn* midiin1_ = nullptr;
  MidiOut* midiout1_ = nullptr;
  QPushButton* krefresk_ = nullptr;
  QPushButton* khide_ = nullptr;
  TrafficLog* eListin_ = nullptr;
  TrafficLog* eListout_ = nullptr;
  QPushButton* kclear_ = nullptr;
  QLineEdit* midistring_ = nullptr;
  QPushButton* sendmidi_ = nullptr;
  QLabel* ackcount_ = nullptr;
  MidiTimer* miditimer1_ = nullptr;
  TrafficLog* eListblk_ = nullptr;
  QCheckBox* cbmac_ = nullptr;
  QLabel* lasterror_ = nullptr;
  QLabel* errorcount_ = nullptr;
};

} // namespace kzm1
