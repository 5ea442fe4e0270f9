#pragma once
// The program's push and toggle key: a rounded dark-blue key with a centred
// caption, filled with its lit colour while lit, in a ring that turns white
// while the mouse button holds it. A key only reports; its owner decides what
// a press means and lights it, captions it and colours it.
//
// Events, in declaration order: action (release of a plain press), xopen
// (declared, never raised), mouseup1 (x, y of the release, after action),
// open1 (end of the key's Open), mousedown1 (plain press), rightclick
// (contextual click: right button, or Ctrl with the left one, instead of a
// press; the key takes it whole, so its parent sees neither the click nor a
// menu request). An error in a handler ends the mouse event: a failing `action`
// stops the release before mouseup1.
//
// The fields are public, as the owner reads and writes `lit` and `caption`
// directly (shown at the next painting); each is also a Qt property of the
// same name, so a design applies them with setProperty().

#include "foundation/control.h"

#include <QByteArray>
#include <QColor>
#include <QWidget>
#include <cstdint>

namespace kzm1 {

class qzkey : public QWidget, public EventSource, public SelfOpening {
  Q_OBJECT
  Q_PROPERTY(QColor litcolor MEMBER litcolor)
  Q_PROPERTY(bool lit MEMBER lit)
  Q_PROPERTY(QString caption MEMBER caption)
  Q_PROPERTY(QColor TextLitcolor MEMBER TextLitcolor)
  Q_PROPERTY(QColor TextOffColor MEMBER TextOffColor)
  Q_PROPERTY(int textsize MEMBER textsize)
  Q_PROPERTY(bool underline MEMBER underline)
  Q_PROPERTY(int kursor MEMBER kursor)
  Q_PROPERTY(int Tag MEMBER Tag)
  Q_PROPERTY(bool border MEMBER border)
  Q_PROPERTY(bool kdown MEMBER kdown)
  Q_PROPERTY(QByteArray s_cues MEMBER s_cues)

public:
  explicit qzkey(QWidget* parent = nullptr);

  QStringList eventNames() const override;

  // The key's Open: text size from the height, caption and s_cues from the
  // settings under "cuelabel" / "cues" followed by the key's index, then open1.
  void ownOpen() override;

  // Paints the key (fill, caption, ring).
  void redraw(QPainter& g);
  void setcaption(const QString& text); // repaints only when it differs, case ignored
  void setlit(bool on);                 // repaints only on a change
  void setcolor(const QString& name);   // "red" / "lime" (case ignored); always repaints
  void setkursor(int32_t value);
  void setheight(int32_t height);
  void tag2caption();
  void settag(int32_t tag);
  void settagnum(int32_t tag);
  void setrad(int32_t radius); // does nothing
  void settextsize(int32_t size);
  void Togkey();
  void Togglelit();
  void Setvisible(bool visible);
  void Setwidth(int32_t width);
  void drawring(QPainter& g);
  void Setlitcl(const QColor& colour); // no repaint of its own
  // Asks for a repaint of the whole key, without erasing its background.
  void Invalidate(bool eraseBackground = false);

  QColor litcolor{0x00, 0xFF, 0x40};
  bool lit = false;
  QString caption;
  QColor TextLitcolor{0, 0, 0};
  QColor TextOffColor{0, 0, 0};
  int32_t textsize = 12;
  bool underline = false;
  int32_t kursor = 0;
  int32_t Tag = 0;
  bool border = true;
  bool kdown = false;
  QByteArray s_cues;

protected:
  // The release's own step between the repaint and mouseup1: raises action.
  virtual void Event_action();

  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kzm1
