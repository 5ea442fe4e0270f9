/*
 * Draws the key and turns mouse input into its events, while the owner drives its look through the
 * public fields and setters. Each setter that changes what shows ends in Invalidate, which only
 * schedules a repaint, so several changes in a row paint once. A plain press sets kdown, which
 * makes the ring white. The release clears kdown and then raises action and mouseup1. A contextual
 * press leaves kdown false, and that is how the release knows to raise nothing.
 */
#include "foundation/qzkey.h"

#include "foundation/bytes.h"
#include "foundation/colors.h"
#include "foundation/config.h"
#include "foundation/error_policy.h"
#include "foundation/qzsr.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace kzm1 {

namespace {
const QColor kUnlitFill(0x24, 0x4F, 0x6E);
const QColor kRing(0x49, 0x83, 0xB1);
constexpr int kCorner = 8; // corner arcs 8 wide and 8 high
} // namespace

qzkey::qzkey(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

QStringList qzkey::eventNames() const {
  return {QStringLiteral("action"), QStringLiteral("xopen"),      QStringLiteral("mouseup1"),
          QStringLiteral("open1"),  QStringLiteral("mousedown1"), QStringLiteral("rightclick")};
}

void qzkey::ownOpen() {
  colors::textfont() = QStringLiteral("tahoma");
  // The text size is 4/7 of the height, rounded down: a key 28 high gets 16.
  textsize = height() * 4 / 7;
  const QByteArray index = QByteArray::number(controlIndex(this));
  s_cues = config::getstring("cues" + index);
  setcaption(fromBytes(config::getstring("cuelabel" + index)));
  raiseEvent(QStringLiteral("open1"));
}

void qzkey::redraw(QPainter& g) {
  const int w = width();
  const int h = height();
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setPen(Qt::NoPen);
  g.setBrush(lit ? litcolor : kUnlitFill);
  g.drawRoundedRect(QRect(3, 3, w - 6, h - 6), kCorner / 2, kCorner / 2);
  if (!caption.isEmpty()) {
    g.setPen(lit ? Qt::black : Qt::white);
    const QFont font = colors::keyFont(textsize, underline);
    g.setFont(font);
    const int x = (w - QFontMetrics(font).horizontalAdvance(caption)) / 2;
    // The baseline lies h / 8 above the middle of (height + text size).
    const int y = (h + textsize) / 2 + (-h) / 8;
    g.drawText(x, y, caption);
  }
  drawring(g);
}

void qzkey::drawring(QPainter& g) {
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setBrush(Qt::NoBrush);
  g.setPen(kdown ? QColor(Qt::white) : kRing);
  // A 1-pixel outline of the rectangle 0, 0, w, h: its last pixels are w - 1 and h - 1.
  g.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), kCorner / 2, kCorner / 2);
}

void qzkey::setcaption(const QString& text) {
  // A change of case alone counts as no change: "on" after "On" keeps "On" on the key.
  if (text.compare(caption, Qt::CaseInsensitive) == 0) return;
  caption = text;
  Invalidate(false);
}

void qzkey::setlit(bool on) {
  if (on == lit) return;
  lit = on;
  Invalidate(false);
}

void qzkey::setcolor(const QString& name) {
  if (name.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
    litcolor = QColor(0xFF, 0x00, 0x00);
  else if (name.compare(QLatin1String("lime"), Qt::CaseInsensitive) == 0)
    litcolor = QColor(0x00, 0xFF, 0x00);
  // An unknown name leaves the colour as it was.
  Invalidate(false);
}

void qzkey::setkursor(int32_t value) {
  if (value == kursor) return;
  kursor = value;
  Invalidate(false);
}

void qzkey::setheight(int32_t h) {
  resize(width(), h);
  // The height is read back after resize, which keeps to the widget's size limits, so the text
  // size follows the height the key really got.
  settextsize(height() * 4 / 7);
}

void qzkey::tag2caption() {
  setcaption(fromBytes(qzsr::cmd2caption(Tag)));
  // Only codes 18 and 19 change more than the caption; other codes leave colour and light as they
  // were.
  if (Tag == 18) setcolor(QStringLiteral("Red"));
  if (Tag == 19) setlit(true);
}

void qzkey::settag(int32_t tag) {
  if (tag == Tag) return;
  Tag = tag;
  tag2caption();
}

// Unlike settag, this sets the tag even when it is unchanged, and shows the number itself rather
// than the caption of a code.
void qzkey::settagnum(int32_t tag) {
  Tag = tag;
  setcaption(QString::number(tag));
}

void qzkey::setrad(int32_t) {}

void qzkey::settextsize(int32_t size) {
  textsize = size;
  Invalidate(false);
}

void qzkey::Togkey() { Togglelit(); }

void qzkey::Togglelit() {
  lit = !lit;
  Invalidate(false);
}

void qzkey::Setvisible(bool visible) { setVisible(visible); }
void qzkey::Setwidth(int32_t w) { resize(w, height()); }
void qzkey::Setlitcl(const QColor& colour) { litcolor = colour; }
void qzkey::Invalidate(bool) { update(); }

void qzkey::Event_action() { raiseEvent(QStringLiteral("action")); }

void qzkey::paintEvent(QPaintEvent*) {
  QPainter g(this);
  isolated([&] { redraw(g); });
}

void qzkey::contextMenuEvent(QContextMenuEvent* event) {
  // The right button's menu request belongs to the key's "rightclick".
  event->accept();
}

void qzkey::mousePressEvent(QMouseEvent* event) {
  const bool contextual =
      event->button() == Qt::RightButton ||
      (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier));
  // Taken either way: a contextual click is the key's own, and its parent
  // (a page, the window) never sees it.
  event->accept();
  // This returns before kdown is set, so the ring keeps its colour and the release that follows is
  // ignored.
  if (contextual) {
    guarded([&] { raiseEvent(QStringLiteral("rightclick")); });
    return;
  }
  guarded([&] {
    kdown = true;
    Invalidate(false);
    raiseEvent(QStringLiteral("mousedown1"));
  });
}

void qzkey::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!kdown) return; // the end of a contextual click
  // The position is taken before the handlers run, so mouseup1 reports where the button came up.
  const QPoint at = event->position().toPoint();
  guarded([&] {
    // kdown is cleared and the repaint requested before action, so a failing handler still leaves
    // the ring unpressed.
    kdown = false;
    Invalidate(false);
    Event_action();
    raiseEvent(QStringLiteral("mouseup1"), {at.x(), at.y()});
  });
}

} // namespace kzm1
