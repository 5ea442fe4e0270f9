#pragma once
// The framework radio button. The buttons of one parent form one exclusive
// set; Action fires for the member being selected, by the user or the
// program, never for the one that the selection clears. Unlike Qt's, a
// selected button can be cleared by the program, and its caption shows as
// written: an "&" is itself, not a shortcut marker.

#include "foundation/control.h"

#include <QRadioButton>

namespace kzm1 {

class RadioButton : public QRadioButton, public EventSource {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
  explicit RadioButton(QWidget* parent = nullptr);
  QStringList eventNames() const override {
    return {QStringLiteral("Action"), QStringLiteral("Open")};
  }

  bool value() const { return isChecked(); }
  void setValue(bool on);

  QString caption() const { return caption_; }
  void setCaption(const QString& text);

private:
  QString caption_;
};

} // namespace kzm1
