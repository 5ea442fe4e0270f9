#include "foundation/control.h"
#include "foundation/error_policy.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <vector>

using kzm1::guarded;

class ErrorPolicyTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void policy_data() {
    QTest::addColumn<int>("kind"); // 0 out of range, 1 missing object, 2 other
    QTest::addColumn<int>("messages");
    QTest::newRow("out of range") << 0 << 1;
    QTest::newRow("missing object") << 1 << 0;
    QTest::newRow("other") << 2 << 0;
  }
  // The handler ends at the error, what it did stays done, the next event runs.
  void policy() {
    QFETCH(int, kind);
    QFETCH(int, messages);
    kzm1test::ScopedDialogRecorder dialogs;
    std::vector<int> steps;
    guarded([&] {
      steps.push_back(1);
      if (kind == 0) (void)kzm1::at(steps, 5);
      if (kind == 1) throw kzm1::NilObjectError("no control");
      if (kind == 2) throw std::runtime_error("x");
      steps.push_back(2);
    });
    guarded([&] { steps.push_back(3); });
    QCOMPARE(steps, (std::vector<int>{1, 3}));
    QCOMPARE(dialogs->messages.size(), messages);
    if (messages)
      QCOMPARE(dialogs->messages.first(), QString::fromLatin1(kzm1::kOutOfBoundsMessage));
  }

  // An error in a nested handler (a control event raised by code) ends the
  // whole event; isolated() stops it at its own border.
  void nesting() {
    kzm1test::ScopedDialogRecorder dialogs;
    QStringList steps;
    guarded([&] {
      guarded([&] {
        steps << "inner";
        throw std::out_of_range("x");
      });
      steps << "after inner";
    });
    QCOMPARE(steps, QStringList{"inner"});
    QCOMPARE(dialogs->messages.size(), 1);
    steps.clear();
    guarded([&] {
      kzm1::isolated([] { throw std::out_of_range("y"); });
      steps << "after isolated";
    });
    QCOMPARE(steps, QStringList{"after isolated"});
    QCOMPARE(dialogs->messages.size(), 2);
  }

  // A modal box runs a nested event loop: an error there ends the event of
  // that loop, not the handler waiting on the box.
  void nestedEventLoop() {
    kzm1test::ScopedDialogRecorder dialogs;
    bool waitingHandlerGoesOn = false;
    guarded([&] {
      QEventLoop loop;
      QTimer::singleShot(0, [] { guarded([] { throw std::out_of_range("in the box"); }); });
      QTimer::singleShot(0, &loop, &QEventLoop::quit);
      loop.exec();
      waitingHandlerGoesOn = true;
    });
    QVERIFY(waitingHandlerGoesOn);
    QCOMPARE(dialogs->messages.size(), 1);
  }

  void queries() {
    kzm1test::ScopedDialogRecorder dialogs;
    QCOMPARE(kzm1::guardedValue<int>([]() -> int { throw std::runtime_error("x"); }, -1), -1);
    QCOMPARE(kzm1::guardedValue<int>([] { return 7; }, -1), 7);
    struct Source : kzm1::EventSource {
    } source;
    QVERIFY(!source.raiseEvent(QStringLiteral("Open")).isValid()); // not wired
    source.setEventHandler(QStringLiteral("getName"),
                           [](const QVariantList& a) { return QVariant(a.value(0).toInt() * 2); });
    QCOMPARE(source.raiseEvent(QStringLiteral("GETNAME"), {21}).toInt(), 42);
    QVERIFY(dialogs->messages.isEmpty());
  }
};
KZM1_TEST(ErrorPolicyTest)
#include "error_policy_test.moc"
