#pragma once
// The framework group box: a captioned frame that holds controls. Its caption
// shows as written: an "&" is itself, not a shortcut marker (captions such as
// the Cal page's take names the user typed).

#include "foundation/control.h"

#include <QGroupBox>

namespace kzm1 {

class GroupBox : public QGroupBox, public EventSource {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
  explicit GroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  QStringList eventNames() const override { return {QStringLiteral("Open")}; }

  QString caption() const { return caption_; }
  void setCaption(const QString& text);

private:
  QString caption_;
};

// A caption as Qt's buttons and boxes show it literally ("&" doubled).
QString literalCaption(const QString& text);

} // namespace kzm1
