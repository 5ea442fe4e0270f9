/*
 * Builds the port window. Each control is created at a fixed design rectangle with its anchors
 * recorded, and the lists' events are wired to the input poll and to the main window's MIDI
 * status. Sends go through `outlong` and `outshort`, which log while `fvisible_` is set and count
 * failures in the error labels. Received packets flow from the timer through `Showpacket` to the
 * receiver. The close box forgets the window in `Link`, stops the poll and closes both streams,
 * and `resizeEvent` recomputes every control from its design rectangle.
 */
#include "link/midiio.h"

#include "foundation/bytes.h"
#include "foundation/error_policy.h"
#include "foundation/qzsr.h"
#include "link/link.h"
#include "link/typed_message.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace kzm1 {

namespace {
// The window's starting size, and the reference size that `anchoredRect` maps each design
// rectangle from.
constexpr QSize kDesignSize(985, 409);

template <class Fn> void onClick(QAbstractButton* button, Fn fn) {
  // The button is the connection's context object, so the connection ends when the button is
  // destroyed. Each click runs inside `guarded`.
  QObject::connect(button, &QAbstractButton::clicked, button, [fn] { guarded(fn); });
}
} // namespace

// Sets the design geometry now and keeps it for `resizeEvent`. The default anchors (left and top)
// come from the declaration.
template <class W> W* MidiIo::place(W* widget, QRect design, uint8_t anchors) {
  widget->setGeometry(design);
  placements_.push_back({widget, design, anchors});
  return widget;
}

// A null parent makes it a top-level window; `WA_DeleteOnClose` deletes it after closing, which
// runs the destructor.
MidiIo::MidiIo(Link& link) : QWidget(nullptr), link_(link) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setWindowTitle(QStringLiteral("Select Midi Input and Output Ports"));
  setMinimumSize(64, 64);
  resize(kDesignSize);

  // Every control is a child of the window itself, placed in window
  // coordinates; a group box is drawn beneath the controls made after it.
  const auto group = [this](const char* title, QRect r, uint8_t anchors) {
    place(new QGroupBox(QString::fromLatin1(title), this), r, anchors);
  };
  const auto label = [this](const char* text, QRect r) {
    return place(new QLabel(QString::fromLatin1(text), this), r);
  };
  const auto button = [this](const char* text, QRect r, uint8_t anchors) {
    return place(new QPushButton(QString::fromLatin1(text), this), r, anchors);
  };

  group("Midi Input", {5, 0, 320, 48}, 0);
  midiin1_ = place(new MidiIn(link_.device(), this), {10, 21, 310, 20});
  group("Midi Output", {333, 0, 320, 47}, 0);
  midiout1_ = place(new MidiOut(link_.device(), this), {338, 20, 310, 19});
  krefresk_ = button("Refresh", {211, 60, 95, 20}, 0);
  khide_ = button("Hide", {670, 368, 80, 20}, AnchorBottom);
  eListin_ = place(new TrafficLog(QStringLiteral("Input Events"), this), {5, 88, 803, 124},
                   AnchorLeft | AnchorTop | AnchorRight);
  eListout_ = place(new TrafficLog(QStringLiteral("Output Events"), this), {5, 224, 971, 129},
                    AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
  kclear_ = button("Clear", {591, 368, 65, 20}, AnchorBottom);
  group("Test Midi TX String", {5, 349, 572, 44}, AnchorLeft | AnchorBottom);
  midistring_ = place(new QLineEdit(this), {15, 367, 436, 22}, AnchorLeft | AnchorBottom);
  sendmidi_ = button("Send", {474, 369, 80, 18}, AnchorLeft | AnchorBottom);
  group("Ack Count", {664, 0, 86, 59}, AnchorLeft | AnchorTop);
  ackcount_ = label("0", {684, 27, 46, 20});
  // The timer asks the input list for its stream at every event, so a port change needs no
  // rewiring.
  miditimer1_ = new MidiTimer(
      link_.device(), [this] { return midiin1_->stream(); }, this);
  eListblk_ = place(new TrafficLog(QStringLiteral("Input Blocks"), this), {820, 88, 159, 124},
                    AnchorTop | AnchorRight);
  cbmac_ = place(new QCheckBox(QStringLiteral("mac i/p correct"), this), {656, 60, 124, 20});
  group("Errors", {376, 51, 247, 34}, AnchorLeft | AnchorTop);
  lasterror_ = label("0", {547, 58, 64, 20});
  errorcount_ = label("0", {463, 59, 50, 20});

  // threadkill comes before the list closes its stream, so the poll never reads a closed stream.
  midiin1_->setEventHandler(QStringLiteral("threadkill"), [this](const QVariantList&) {
    miditimer1_->setRepeating(false);
    return QVariant();
  });
  midiin1_->setEventHandler(QStringLiteral("threadrun"), [this](const QVariantList&) {
    // Polling resumes only when the link's `pollTimer` flag is set.
    if (link_.pollTimer) miditimer1_->setRepeating(true);
    return QVariant();
  });
  // A change of either list recomputes the status, which is true only while both ports are open.
  for (EventSource* list :
       {static_cast<EventSource*>(midiin1_), static_cast<EventSource*>(midiout1_)})
    list->setEventHandler(QStringLiteral("change1"), [this](const QVariantList&) {
      Midiok();
      return QVariant();
    });
  miditimer1_->newdata = [this](const Packet& packet) { miditimer1_newdata(packet); };
  onClick(krefresk_, [this] { krefresk_Action(); });
  onClick(khide_, [this] { khide_Action(); });
  onClick(kclear_, [this] { kclear_Action(); });
  onClick(sendmidi_, [this] { sendmidi_Action(); });
  onClick(cbmac_, [this] { cbmac_Action(); });

  // Centres the window on the primary screen's available area; without a screen the window system
  // places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), kDesignSize);
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

MidiIo::~MidiIo() {
  // A window closed by its close box is already forgotten (and its link may be gone).
  if (!closed_) link_.forget(this);
}

void MidiIo::open() {
  // `ownOpen` fills the list, and reselecting the remembered row opens that device before the
  // window appears.
  midiin1_->ownOpen();
  midiout1_->ownOpen();
  show();
}

void MidiIo::outlong(const QByteArray& message) {
  // The pending command label is appended to the logged row and cleared only while logging; while
  // hidden it keeps its text.
  QByteArray& label = link_.midi7d.cmdstring;
  if (fvisible_) {
    noteOutput(QStringLiteral("Output: Long Data ") +
               fromBytes(qzsr::mb2hex(message, int32_t(message.size()))) + QStringLiteral("  ") +
               fromBytes(label));
    label.clear();
  }
  const int r = midiout1_->outlong(message);
  // `kWritten` also covers "no port open", so that case counts no error.
  if (r == MidiOut::kWritten) return;
  // Write errors and refusals are all counted; only the two refusals get an explanatory row.
  countError("Outlong Error");
  if (r == MidiOut::kNotFramed)
    noteOutput(QStringLiteral("Output: not sent, the message does not run from F0 to F7"));
  else if (r == MidiOut::kHighByte)
    noteOutput(QStringLiteral("Output: not sent, a byte above 7F inside the message"));
}

void MidiIo::outshort(const QByteArray& message) {
  if (fvisible_)
    noteOutput(QStringLiteral("Output: Short Data ") +
               fromBytes(qzsr::mb2hex(message, int32_t(message.size()))));
  // `MidiOut::outshort` returns nonzero only when the device reports an error, so no port open
  // counts nothing.
  if (midiout1_->outshort(message) != 0) countError("Outshort Error");
}

void MidiIo::countError(const QByteArray& name) {
  ++errorcounter_;
  lasterror_->setText(fromBytes(name));
  errorcount_->setText(QString::number(errorcounter_));
}

void MidiIo::setvisible(bool flag) {
  fvisible_ = flag;
  if (flag) {
    // Shown at the user's request: in front of the main window.
    show();
    raise();
    activateWindow();
  } else {
    hide();
  }
}

void MidiIo::incack() {
  ++ackcnt_;
  ackcount_->setText(QString::number(ackcnt_));
}

void MidiIo::Midiok() { link_.status().setmidiok(midiin1_->portopen() && midiout1_->portopen()); }

void MidiIo::Refreshmidi() {
  // PortMidi frees every stream when it is initialised again: close ours first.
  midiin1_->closeHandling();
  midiout1_->closeHandling();
  link_.device().reinitialise();
  // After reinitialising, each `Refresh` reselects the remembered row and so reopens that port on
  // the new device list.
  midiin1_->Refresh();
  midiout1_->Refresh();
  Midiok();
}

void MidiIo::Showpacket(const Packet& packet) {
  if (!fvisible_) return;
  const QByteArray bytes(reinterpret_cast<const char*>(packet.data()), 4);
  // An F0 packet starts a new system-exclusive message, so "Input Blocks" shows only the packets
  // of the latest one.
  if (packet[0] == kSysexStart) eListblk_->rows().clear();
  eListblk_->rows().append(fromBytes(qzsr::mb2hex(bytes, 4)));
}

void MidiIo::logInput(const QByteArray& row) { eListin_->rows().insertTop(fromBytes(row)); }

void MidiIo::khide_Action() {
  Midiok();
  setvisible(false);
}

void MidiIo::kclear_Action() {
  eListin_->rows().clear();
  eListout_->rows().clear();
}

void MidiIo::sendmidi_Action() {
  const QByteArray text = toBytes(midistring_->text());
  // An empty field sends and logs nothing.
  if (text.isEmpty()) return;
  const TypedMessage typed = parseTypedMessage(text);
  if (!typed.error.isEmpty()) {
    noteOutput(QStringLiteral("Send: not sent, ") + fromBytes(typed.error));
    return;
  }
  // Sent through `outlong`, so the typed message is framed-checked, logged and counted like any
  // other send.
  outlong(typed.bytes);
}

void MidiIo::miditimer1_newdata(const Packet& packet) {
  // Shown before parsing, so the block log gets the packet even if a handler changes the window.
  Showpacket(packet);
  link_.midisr.parsemidimb3(packet);
}

// The receiver passes `macflag` to the assembler at every data packet, so the change applies from
// the next packet.
void MidiIo::cbmac_Action() { link_.midisr.macflag = cbmac_->isChecked(); }

void MidiIo::closeEvent(QCloseEvent* event) {
  // The window goes with its streams and its poll; the main window is not told.
  // It is forgotten whatever happens to the streams: the next use makes a new one.
  link_.forget(this);
  // Tells the destructor that the window is already forgotten.
  closed_ = true;
  // The poll stops before the input stream it reads is closed.
  miditimer1_->setRepeating(false);
  guarded([this] {
    midiin1_->closeHandling();
    midiout1_->closeHandling();
  });
  event->accept();
}

void MidiIo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each control's rectangle is recomputed from its design rectangle, the design size, the current
  // size and its anchors, so repeated resizes do not drift.
  for (const Placement& p : placements_)
    p.widget->setGeometry(shownRect(anchoredRect(p.design, kDesignSize, size(), p.anchors)));
}

} // namespace kzm1
