#include "foundation/popup_menu.h"
#include "support/test_registry.h"

#include <QTest>
#include <stdexcept>

class PopupMenuTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Change comes for every change of the selection by user or code, never
  // for filling or emptying; only the user's pick reports as a user choice.
  void changeEvents() {
    kzm1::PopupMenu popup;
    int changes = 0;
    QList<bool> byUser;
    popup.setEventHandler(QStringLiteral("Change"), [&](const QVariantList&) {
      ++changes;
      byUser << popup.userChoice();
      return QVariant();
    });
    popup.addRow(QStringLiteral("Default"));
    popup.addRow(QStringLiteral("N/W-0"));
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(popup.currentIndex(), -1);
    QCOMPARE(changes, 0);
    popup.setListIndex(0);
    popup.setListIndex(0);
    QCOMPARE(changes, 1);
    Q_EMIT popup.activated(1); // the user picks a row
    QCOMPARE(popup.listIndex(), 1);
    QCOMPARE(popup.text(), QStringLiteral("N/W-0"));
    QCOMPARE(changes, 2);
    popup.addRow(QStringLiteral("N/W-1"));
    QCOMPARE(popup.listIndex(), 1);
    popup.removeAllRows();
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(popup.text(), QString());
    QCOMPARE(changes, 2);
    QCOMPARE(byUser, QList<bool>({false, true}));
    QCOMPARE(popup.userChoice(), false);
  }

  void outOfRange() {
    kzm1::PopupMenu popup;
    popup.addRow(QStringLiteral("a"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, popup.setListIndex(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, popup.list(-1));
    QCOMPARE(popup.list(0), QStringLiteral("a"));
  }
};
KZM1_TEST(PopupMenuTest)
#include "popup_menu_test.moc"
