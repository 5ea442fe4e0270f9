/*
 * Holds the model side of the front-panel screen: construction, the open-time label tables, the
 * update operations that decoders and touches call, and Qt's paint and press entry points. Updates
 * only write fields; indexed ones go through at(), so an out-of-range channel or key throws
 * instead of writing. adjust, solo, mute, incscreen and setmetersize also ask for a repaint.
 * Paints and presses run inside the error-policy wrappers and hand their work to Redraw and
 * MouseDown. The label tables and micline stay empty until ownOpen fills them.
 */
#include "shell/tftscreen.h"

#include "foundation/error_policy.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kzm1 {

namespace {

// Channels shown at display positions 0 to 7, for the unit's four orders.
constexpr std::array<std::array<int32_t, 8>, 4> kMeterOrders{{
    {0, 4, 2, 7, 5, 6, 1, 3},
    {0, 2, 4, 7, 5, 6, 1, 3},
    {0, 2, 4, 5, 6, 1, 3, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
}};

// N is deduced from the table, so each text list below is read as an array of the table's size.
template <size_t N>
void fill(std::array<QString, N>& table, const std::array<const char*, N>& texts) {
  for (size_t i = 0; i < N; ++i) table[i] = QString::fromLatin1(texts[i]);
}

} // namespace

tftscreen::tftscreen(QWidget* parent) : QWidget(parent) {
  // Every paint covers the whole control.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The screen takes no keyboard focus; it reacts only to presses.
  setFocusPolicy(Qt::NoFocus);
}

// Names of the query and notification events the owner may answer; they must match, spelling
// included, the names the drawing code raises.
QStringList tftscreen::eventNames() const {
  return {QStringLiteral("getuserlables"),     QStringLiteral("userkeyout"),
          QStringLiteral("getspeakerchanels"), QStringLiteral("getinputlables"),
          QStringLiteral("showerror"),         QStringLiteral("getKZM1type"),
          QStringLiteral("getKZMname"),        QStringLiteral("getButtonEnabled"),
          QStringLiteral("getQoutLables")};
}

// Refills the label tables and resets meters, peaks, input lights, key lights and speaker states;
// the meter order starts at order 0.
void tftscreen::ownOpen() {
  fill(meterlabels, {"L", "Lx", "C", "Rx", "R", "Ls", "Rs", "LFE"});
  meterorder = kMeterOrders[0];
  fill(levellabels, {"Clip", "-3", "-6", "-10", "-16", "-22", "-32", "-60"});
  metervalue.fill(0);
  // kNoPeak marks a channel that has no peak dot; drawmeters skips it.
  peakvalue.fill(kNoPeak);
  peakcl.fill(0);
  fill(mutecaltxt, {"", "H.Mute", "Mute", "Dim", "Solo"});
  fill(speakertxt, {"Main", "Alt", "Mini"});
  fill(monobtxt, {"", "Mono", "Stereo", "St.Dwn", "Dn.Mix", "5.1", "7.1", "L-R", "L<->R", "Atmos"});
  fill(talkbtxt, {"", "T/B 1", "T/B 2", "T/B 1&2"});
  fill(listentxt, {"", "L/B 1", "L/B 2", "L/B 1&2", "AFL/PFL", "S.L/S", "Sum"});
  fill(sparetxt, {"", "U-Sur", "Insert", "LFE+10", "BassX"});
  fill(recplaytxt, {"", "Play", "Rhs", "Record"});
  inputstate.fill(false);
  // A zero fifth code means four cue outputs (fiveQouts is false); the other outputs start on code
  // 32, which the drawing shows as black.
  qoutcl = {32, 32, 32, 32, 0};
  fill(adjustlables,
       {"S.L/S ", "Cue1 ",    "Cue2 ", "Cue3 ",     "H/P ",     "Int T/B ", "Ext T/B ", "L/B1 ",
        "L/B2 ",  "AFL ",     "Dim ",  "Main I/P ", "Alt I/P ", "I/P 1 ",   "I/P 2 ",   "I/P 3 ",
        "I/P 4 ", "Sum I/P ", "Mono ", "5.1 ",      "7.1 ",     "Cal A ",   "Cal B ",   "U-Sur "});
  bottomrowlit.fill(false);
  fill(pagename,
       {"Meters", "Speaker Solo", "Input Select", "Mic/Line", "Speaker Mute", "Cues Mute/Gain"});
  meterstate.fill(0);
  // Clearing first means a second open leaves eight keys rather than sixteen.
  micline.clear();
  for (const char* key : {"Mic", "Mute", "+48v", "Ph.Rev", "<-", "Line", "PFL", "->"})
    micline.push_back(QString::fromLatin1(key));
  fill(mpagenames,
       {"Meters", "In/Out Preset", "Select Page", "Cue Sends", "Auto Mute", "Auto SLS",
        "Auto Headphones", "Setup Menu", "T/B, Lb, AFL Levels", "Input Trim", "LS Trim", "Debug",
        "Discovery", "Network", "Socket Debug", "Common Debug", "Input Pallet"});
  fill(messagetxt,
       {"KZM-1+", "No ", "Page Key to Exit", "Hold Select key to modify", "Calibration"});
}

void tftscreen::requestRepaint() {
  // This counts requests, not paints: Qt may merge several update() calls into one paint.
  ++repaintRequests_;
  update();
}

void tftscreen::setmetersize(int32_t s) {
  // What is kept is drawn at the old size; the same size keeps it all.
  if (s != metersize) cache_.clear();
  metersize = s;
  // The widget is 480 x 272 units scaled by S: metersize 15 gives 720 x 408, and a negative
  // metersize is clamped to 0 x 0.
  resize(std::max(S(480), 0), std::max(S(272), 0));
  requestRepaint();
}

void tftscreen::updatemeters(int32_t channel, int32_t level) { at(metervalue, channel) = level; }

void tftscreen::updatepeak(int32_t channel, int32_t position, int32_t colour) {
  at(peakvalue, channel) = position;
  at(peakcl, channel) = colour;
}

void tftscreen::updateindicators(int32_t type, int32_t state) {
  switch (type) {
  case kListen:
    listenno = state;
    break;
  case kMuteCal:
    mutecalno = state;
    break;
  case kMono:
    // Mono states above 9 have no text in monobtxt and fall back to 0, the blank entry; negative
    // states are kept and are drawn blank by the drawing's table lookup.
    monobno = state > 9 ? 0 : state;
    break;
  case kTalkback:
    talkbno = state;
    break;
  case kSpare:
    spareno = state;
    break;
  case kRecPlay:
    recplayno = state;
    break;
  // Unknown indicator types are ignored.
  default:
    break;
  }
}

void tftscreen::updatespl(int32_t value) { spl = value; }
void tftscreen::updateinputs(int32_t input, bool lit) { at(inputstate, input) = lit; }
void tftscreen::updateqouts(int32_t output, int32_t colour) { at(qoutcl, output) = colour; }

void tftscreen::adjust(bool on, int32_t label, int32_t value) {
  adjuston = on;
  adjustno = label;
  adjustvalue = value;
  // The status decoder relies on this repaint in addition to its own at the end of the batch.
  requestRepaint();
}

void tftscreen::updateubank(bool b) { ubank = b; }
void tftscreen::updatebottomrow(int32_t key, bool lit) { at(bottomrowlit, key) = lit; }

void tftscreen::incscreen() {
  // Cycles through pages 0 to 5: page 5 goes to 0.
  screenno = (screenno + 1) % 6;
  requestRepaint();
}

void tftscreen::toggleubank() { ubank = !ubank; }

void tftscreen::solo(int32_t channel) {
  int32_t& s = at(meterstate, channel);
  // Only swaps on (1) and soloed (2); a muted channel (0) or any other state stays as it is, yet
  // the screen still repaints.
  if (s == 1)
    s = 2;
  else if (s == 2)
    s = 1;
  requestRepaint();
}

void tftscreen::mute(int32_t channel) {
  int32_t& s = at(meterstate, channel);
  // Any non-zero state, soloed included, becomes muted (0); muted becomes on (1).
  s = s == 0 ? 1 : 0;
  requestRepaint();
}

void tftscreen::updatepage(int32_t n) { screenno = n; }

void tftscreen::updatemeterorder(int32_t order) {
  // Orders outside 0 to 3 are ignored and the current order is kept.
  if (order >= 0 && order < int32_t(kMeterOrders.size())) meterorder = kMeterOrders[size_t(order)];
}

void tftscreen::updatespeaker(int32_t n) { speakerno = n; }
void tftscreen::updatespeakerbank(int32_t n) { speakerbank = n; }
void tftscreen::updatespeakerstate(int32_t channel, int32_t state) {
  at(meterstate, channel) = state;
}
void tftscreen::updateinputsum(bool b) { inputsum = b; }
void tftscreen::updatempage(int32_t n) { mpage = n; }
void tftscreen::updatemessage(int32_t n) { messageno = n; }

QString tftscreen::askText(const QString& event, const QVariantList& args) {
  const QVariant answer = raiseEvent(event, args);
  // Names come from the unit as bytes: show them as Latin-1.
  if (answer.typeId() == QMetaType::QByteArray) return QString::fromLatin1(answer.toByteArray());
  // Other answers go through QVariant::toString, so an unanswered event, an invalid variant, gives
  // an empty string.
  return answer.toString();
}

void tftscreen::paintEvent(QPaintEvent*) {
  // Qt may paint from inside a handler (a grab): an error ends the paint
  // here and never unwinds through Qt's painting.
  isolated([&] {
    QPainter painter(this);
    Redraw(painter);
  });
}

void tftscreen::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  bool taken = false;
  // If the guarded call ends early, taken stays false and the press counts as not accepted.
  guarded([&] { taken = MouseDown(pos.x(), pos.y()); });
  // A press that is not accepted goes on to the parent widget, which is what happens when touches
  // are off.
  event->setAccepted(taken);
}

} // namespace kzm1
