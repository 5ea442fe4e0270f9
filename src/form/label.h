#pragma once
// The framework label: one line or several, aligned left, centred or right,
// opaque or transparent (a transparent label lets what lies under it show).
// A single line that the platform's face draws wider than the label shrinks
// to fit, so its end is never cut off.

#include "foundation/control.h"

#include <QLabel>

namespace kzm1 {

class Label : public QLabel, public EventSource {
  Q_OBJECT
  Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
  explicit Label(QWidget* parent = nullptr);
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

  bool transparent() const { return !autoFillBackground(); }
  void setTransparent(bool on) { setAutoFillBackground(!on); }

  // The font the text is drawn in: the label's own, or a smaller one where a
  // single line would not fit its width.
  QFont shownFont() const;

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace kzm1
