/*
 * Checks that kzm1::DeferredIconStyle, built on a Fusion style, gives the horizontal and vertical
 * tool-bar extension icons exactly as a plain Fusion style does: the same pixels and the same
 * available sizes for both layout directions at 16 and 32 pixels. Other icons must pass through
 * unchanged. Each test makes two separate Fusion instances, one kept as the reference and one
 * passed to the DeferredIconStyle constructor.
 */
#include "foundation/deferred_icon_style.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

// The extension arrows come late but must come out as the platform style
// draws them, in both directions, at every size asked for.
class DeferredIconStyleTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void arrowsAsTheBaseStyleDrawsThem_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("size");
    for (int icon : {int(QStyle::SP_ToolBarHorizontalExtensionButton),
                     int(QStyle::SP_ToolBarVerticalExtensionButton)})
      for (int direction : {int(Qt::LeftToRight), int(Qt::RightToLeft)})
        for (int size : {16, 32}) {
          const QByteArray row =
              QByteArray(icon == QStyle::SP_ToolBarHorizontalExtensionButton ? "horizontal"
                                                                             : "vertical") +
              (direction ? " rtl " : " ltr ") + QByteArray::number(size);
          QTest::newRow(row.constData()) << icon << direction << size;
        }
  }
  void arrowsAsTheBaseStyleDrawsThem() {
    QFETCH(int, icon);
    QFETCH(int, direction);
    QFETCH(int, size);
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    kzm1::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    // The option carries the layout direction, so each direction is compared on its own.
    option.direction = Qt::LayoutDirection(direction);
    const auto sp = QStyle::StandardPixmap(icon);
    const QIcon deferred = style.standardIcon(sp, &option);
    const QIcon direct = base->standardIcon(sp, &option);
    QVERIFY(!deferred.isNull());
    const QImage got = deferred.pixmap(size).toImage();
    QVERIFY(!got.isNull());
    // QImage equality compares format, size and every pixel.
    QCOMPARE(got, direct.pixmap(size).toImage());
    // The icons must also offer the same sizes, not only render one size alike.
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
  }

  void otherIconsPassThrough() {
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    kzm1::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    // SP_ArrowUp is not an extension icon, so it goes straight to the base style.
    QCOMPARE(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage(),
             base->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
  }
};
KZM1_TEST(DeferredIconStyleTest)

#include "deferred_icon_style_test.moc"
