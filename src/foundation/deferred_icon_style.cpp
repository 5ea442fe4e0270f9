/*
 * Wraps the application's style so that only the two extension-button arrows come back as icons
 * whose engine calls a stored factory on first use and caches the QIcon it returns. Every other
 * standard icon goes straight to the base style. The engine forwards painting, pixmap, size and
 * null queries to the cached icon. A clone copies the factory and whatever icon is cached so far,
 * so clones made before the first use each build their own.
 */
#include "foundation/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <optional>

namespace kzm1 {

namespace {

// An icon that asks for its real pictures on first use.
class DeferredIconEngine final : public QIconEngine {
public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

private:
  const QIcon& icon() {
    // The factory runs at most once per engine, and its result is kept even when it is a null
    // icon.
    if (!icon_) icon_ = make_();
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  // The arrow points the other way in a right-to-left layout: the direction
  // is taken now, the option and the widget may be gone by the first paint.
  QStyleOption direction;
  direction.direction = option   ? option->direction
                        : widget ? widget->layoutDirection()
                                 : QGuiApplication::layoutDirection();
  // This is a guarded pointer: if the base style is destroyed before the first paint, the factory
  // yields a null icon instead of calling into it.
  const QPointer<QStyle> base = baseStyle();
  return QIcon(new DeferredIconEngine(
      [base, icon, direction] { return base ? base->standardIcon(icon, &direction) : QIcon(); }));
}

void DeferredIconStyle::install() {
  // A second call finds the proxy already in front and does nothing.
  if (qobject_cast<DeferredIconStyle*>(QApplication::style())) return;
  QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

} // namespace kzm1
