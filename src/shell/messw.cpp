/*
 * Builds the progress window at a fixed size, with three centred labels and a Skip button, and
 * keeps the WindowState it was given. The change setters only rewrite label text. A Skip click
 * goes through guarded() to BevelButton1_Action(), which calls advanceKstate() on that shared
 * state and touches nothing in the window itself.
 */
#include "shell/messw.h"

#include "foundation/bytes.h"
#include "foundation/error_policy.h"

#include <QLabel>
#include <QPushButton>

namespace kzm1 {

namespace {

QLabel* centredLabel(QWidget* parent, const char* text, QRect geometry) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(geometry);
  return label;
}

} // namespace

messw::messw(WindowState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
  setWindowTitle(QStringLiteral("User Message"));
  setFixedSize(271, 110);
  processlable_ = centredLabel(this, "None", {41, 29, 189, 20});
  stepnum_ = centredLabel(this, "00", {85, 52, 100, 20});
  statenum_ = centredLabel(this, "0", {85, 7, 100, 20});
  skip_ = new QPushButton(QStringLiteral("Skip"), this);
  skip_->setGeometry(197, 84, 60, 22);
  // Without keyboard focus, Space or Return typed while the window is active cannot press Skip by
  // accident.
  skip_->setFocusPolicy(Qt::NoFocus);
  connect(skip_, &QPushButton::clicked, this,
          [this] { guarded([this] { BevelButton1_Action(); }); });
}

void messw::BevelButton1_Action() { state_.advanceKstate(); }

void messw::changestateno(int32_t n) { statenum_->setText(QString::number(n)); }

void messw::changeprocesslable(const QByteArray& text) { processlable_->setText(fromBytes(text)); }

void messw::changestepno(int32_t n) {
  QString s = QString::number(n);
  // Only a one-character result is padded: 0 shows "00", but -5 already has two characters and
  // stays "-5".
  if (s.size() < 2) s.prepend(QLatin1Char('0'));
  stepnum_->setText(s);
}

} // namespace kzm1
