#pragma once
// The version label: its Open shows "Version: <major>.<minor> build: <build>".

#include "foundation/control.h"

#include <QLabel>

namespace kzm1 {

class aversion : public QLabel, public SelfOpening {
  Q_OBJECT
public:
  explicit aversion(QWidget* parent = nullptr);

  void ownOpen() override;

  static QString versionText(int major, int minor, int build);
};

} // namespace kzm1
