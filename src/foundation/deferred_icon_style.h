#pragma once
// The application's style: the platform's own in every respect, except that
// the arrows of the menu bar's and tool bars' extension buttons are read from
// Qt's resources when they are first drawn instead of when the button is made.
// Reading a PNG by name first loads every image-format plugin to ask whether
// one of them takes PNG files: a few milliseconds of start-up spent on an
// arrow that shows only when the menus do not fit the window.

#include <QProxyStyle>

namespace kzm1 {

class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT
public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // Puts the style in front of the application's style, once per process.
  static void install();
};

} // namespace kzm1
