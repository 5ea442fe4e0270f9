#include "foundation/config.h"
#include "support/test_registry.h"

#include <QTest>

class ConfigTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void placeholder() { QVERIFY(true); }
};
KZM1_TEST(ConfigTest)
#include "config_test.moc"
