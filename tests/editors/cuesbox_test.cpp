// The name dialog: run through the dialog seam with a scripted user, it hands
// the typed text, exactly as typed, to its owner's method of its kind on
// "Update" or Return, and nothing on "Abort", the close box or the keypad's
// Enter.

#include "editors/cuesbox.h"
#include "form/bevel_button.h"
#include "form/text_field.h"
#include "foundation/dialogs.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

// Each call is kept as one string with the method's name, the key and the label in square
// brackets, so blanks at either end of the label stay visible when compared.
struct Owner final : CuesboxOwner {
  void Updcueskey(int32_t key, const QString& label) override {
    calls << QStringLiteral("Updcueskey %1 [%2]").arg(key).arg(label);
  }
  void Updautokey(int32_t key, const QString& label) override {
    calls << QStringLiteral("Updautokey %1 [%2]").arg(key).arg(label);
  }
  void updpreset(int32_t slot, const QString& name) override {
    calls << QStringLiteral("updpreset %1 [%2]").arg(slot).arg(name);
  }
  QStringList calls;
};

} // namespace

class CuesboxTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Mode 0 leads to Updcueskey, 1 to Updautokey and 2 to updpreset, as the expected calls show.
  // Mode -1 leaves setfauto uncalled. An empty handedOn means no call is expected.
  void waysOut_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handedOn");
    QTest::addColumn<QString>("title");
    // The brackets in the expected call keep both leading blanks and the trailing one, so the
    // label must reach the owner untrimmed.
    QTest::newRow("Update: a cue preset, blanks kept") << 0 << "update"
                                                       << "  Mix A "
                                                       << "Updcueskey 4 [  Mix A ]"
                                                       << "Save Cues";
    QTest::newRow("Return: an automatic set-up preset") << 1 << "return"
                                                        << "Auto"
                                                        << "Updautokey 4 [Auto]"
                                                        << "Save Auto";
    QTest::newRow("Update: a preset slot, empty name") << 2 << "update"
                                                       << ""
                                                       << "updpreset 4 []"
                                                       << "Save Preset";
    QTest::newRow("Return: a preset slot") << 2 << "return"
                                           << "Live"
                                           << "updpreset 4 [Live]"
                                           << "Save Preset";
    // Keypad Enter carries Qt::KeypadModifier. Here the dialog stays open, the result is Rejected
    // and nothing is handed on.
    QTest::newRow("keypad Enter only edits") << 2 << "enter"
                                             << "Live"
                                             << ""
                                             << "Save Preset";
    QTest::newRow("Abort") << 0 << "abort"
                           << "Mix"
                           << ""
                           << "Save Cues";
    QTest::newRow("close box") << 1 << "close"
                               << "Mix"
                               << ""
                               << "Save Auto";
    // With no kind set, Update still closes the dialog and returns Accepted, but no owner method
    // is called. The title stays the fresh dialog's.
    QTest::newRow("no kind set: closes, hands on nothing") << -1 << "update"
                                                           << "Mix"
                                                           << ""
                                                           << "Save Cues";
  }
  void waysOut() {
    QFETCH(int, mode);
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QString, handedOn);
    QFETCH(QString, title);
    ScopedDialogRecorder dialogs;
    Owner owner;
    QString shownTitle;
    bool closed = false;
    // The scripted answer runs inside execDialog in place of a user. It reads the title, types
    // over the field, takes one way out and records whether the dialog was hidden by it.
    dialogs->dialogAnswers.push_back([&](QDialog& d) {
      // The dialog is shown first. Otherwise isHidden below would be true whatever the way out
      // did.
      d.show();
      shownTitle = d.windowTitle();
      auto* name = d.findChild<TextField*>(QStringLiteral("cues_name"));
      // The typed text replaces the "start" that setfauto put into the field.
      name->setText(typed);
      if (way == QLatin1String("update")) d.findChild<BevelButton*>(QStringLiteral("kok"))->click();
      if (way == QLatin1String("abort"))
        d.findChild<BevelButton*>(QStringLiteral("kabort"))->click();
      if (way == QLatin1String("return")) QTest::keyClick(name, Qt::Key_Return);
      if (way == QLatin1String("enter")) QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
      if (way == QLatin1String("close")) d.close();
      closed = d.isHidden();
      // The dialog's own result is handed back as the run's answer and checked as `result` below.
      return d.result();
    });
    cuesbox box(owner);
    // The key 4 given here is the number that shows up in every expected call.
    if (mode >= 0) box.setfauto(mode, 4, QStringLiteral("start"));
    const int result = dialogs::execDialog(box);
    QCOMPARE(shownTitle, title);
    // An empty handedOn maps to an empty list, so the test fails if any call was made at all.
    QCOMPARE(owner.calls, handedOn.isEmpty() ? QStringList() : QStringList{handedOn});
    const bool updated = way == QLatin1String("update") || way == QLatin1String("return");
    // Only Update and Return accept. Abort, the close box and keypad Enter all give Rejected, even
    // when no kind was set.
    QCOMPARE(result, updated ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The check expects every way out except keypad Enter to hide the dialog.
    QCOMPARE(closed, way != QLatin1String("enter"));
  }

  // A fresh dialog: no kind, no key, the design's title; setfauto fills the
  // field, and no button answers Return on its own.
  void setUp() {
    Owner owner;
    cuesbox box(owner);
    QCOMPARE(box.fauto, -1);
    QCOMPARE(box.cueskey, -1);
    QCOMPARE(box.windowTitle(), QStringLiteral("Save Cues"));
    box.setfauto(2, 5, QStringLiteral("New"));
    QCOMPARE(box.cues_name()->text(), QStringLiteral("New"));
    QCOMPARE(box.cueskey, 5);
    // Mode 7 matches none of the expected kinds; the title checked next is the one mode 2 set.
    box.setfauto(7, 1, QStringLiteral("x"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Save Preset")); // another kind keeps it
    // The static casts compile only because both buttons are QPushButtons, which gives the test
    // access to isDefault and autoDefault.
    for (QPushButton* b :
         {static_cast<QPushButton*>(box.kok()), static_cast<QPushButton*>(box.kabort())}) {
      QVERIFY(!b->isDefault());
      QVERIFY(!b->autoDefault());
    }
    QCOMPARE(box.kok()->text(), QStringLiteral("Update"));
    QCOMPARE(box.kabort()->text(), QStringLiteral("Abort"));
  }
};
KZM1_TEST(CuesboxTest)
#include "cuesbox_test.moc"
