// The preset keys of the Cues and Auto pages: a right click opens the name
// dialog with the key's caption; "Update" stores the page's bytes and the
// name and shows the name, "Abort" stores nothing; neither lights a key nor
// sends.

#include "editors/cuesbox.h"
#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/text_field.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

// Each row sets a preset name in the settings, opens the window, and drives the name dialog
// through a scripted answer.
class PresetKeysTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void nameDialog_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("valueKey");
    QTest::addColumn<QByteArray>("labelKey");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("stored"); // the page's bytes at start-up
    QTest::addColumn<bool>("update");
    // The page bytes that an "Update" is expected to store, written as hex text.
    const QByteArray cues = "010204081020";
    const QByteArray table = "00000000000000";
    QTest::newRow("cues, update") << QByteArray("kcues") << QByteArray("cues4")
                                  << QByteArray("cuelabel4") << "Save Cues" << cues << true;
    QTest::newRow("cues, abort") << QByteArray("kcues") << QByteArray("cues4")
                                 << QByteArray("cuelabel4") << "Save Cues" << cues << false;
    QTest::newRow("auto, update") << QByteArray("kauto") << QByteArray("auto4")
                                  << QByteArray("autolabel4") << "Save Auto" << table << true;
    QTest::newRow("auto, abort") << QByteArray("kauto") << QByteArray("auto4")
                                 << QByteArray("autolabel4") << "Save Auto" << table << false;
  }
  void nameDialog() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, valueKey);
    QFETCH(QByteArray, labelKey);
    QFETCH(QString, title);
    QFETCH(QByteArray, stored);
    QFETCH(bool, update);
    // The rig is built unopened so the old label can be put in the settings before the key reads
    // its caption.
    EditorsRig rig(false);
    config::putstring(labelKey, "Old");
    rig.open();
    qzkey* preset = rig.get<qzkey>(key.constData(), 4);
    QCOMPARE(preset->caption, QStringLiteral("Old"));
    QString shownTitle;
    QString proposed;
    // Records the title and the proposed name, types "Late mix", presses "Update" or "Abort", and
    // returns the dialog's result.
    rig.dialogs->dialogAnswers.push_back([&](QDialog& d) {
      shownTitle = d.windowTitle();
      auto* name = d.findChild<TextField*>(QStringLiteral("cues_name"));
      proposed = name->text();
      name->setText(QStringLiteral("Late mix"));
      d.findChild<BevelButton*>(QString::fromLatin1(update ? "kok" : "kabort"))->click();
      return d.result();
    });
    // The right click runs the dialog exactly once.
    QTest::mouseClick(preset, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(rig.dialogs->dialogsRun, 1);
    QCOMPARE(shownTitle, title);
    QCOMPARE(proposed, QStringLiteral("Old"));
    // "Update" stores the page's bytes under the value key, while "Abort" leaves that key empty.
    QCOMPARE(config::getstring(valueKey), update ? stored : QByteArray());
    QCOMPARE(config::getstring(labelKey), update ? QByteArray("Late mix") : QByteArray("Old"));
    QCOMPARE(preset->caption, update ? QStringLiteral("Late mix") : QStringLiteral("Old"));
    // Naming a preset neither lights its key nor sends anything to the unit.
    QVERIFY(!preset->lit);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }
};

KZM1_TEST(PresetKeysTest)
#include "preset_keys_test.moc"
