// The window as the assembly builds it: the same in the program and in every
// rig, registrations that end with their owner and refuse a second owner,
// and window methods that all belong to a designed control.

#include "editors/assembly.h"
#include "editors/editors.h"
#include "editors/program.h"
#include "editors_fixture.h"
#include "form/design_tables.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/null_midi_device.h"
#include "support/recorded_editors.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace kzm1;
using namespace kzm1test;

namespace {

// What the assembly put into a window: its kinds, its methods, its parts
// and which pages an editor serves.
QStringList snapshot(Main& w) {
  QStringList out = w.kinds().kinds();
  QStringList methods = w.methods().names();
  std::sort(methods.begin(), methods.end());
  out << methods;
  for (const auto& part : w.parts()) out << QString::fromLatin1(part->metaObject()->className());
  for (int32_t p = 0; p < 12; ++p)
    out << QStringLiteral("page %1: %2").arg(p).arg(w.editors().pageEditor(p) ? "editor" : "shell");
  out << w.form().fallbacks();
  return out;
}

// Every 0x7D answer the unit could send, each with a payload of six bytes.
QByteArrayList everyAnswer() {
  QByteArrayList answers;
  for (int c = 0; c < 0x80; ++c)
    answers << QByteArray::fromHex("F07D7F") + char(c) + QByteArray(6, '\x01') + char(0xF7);
  return answers;
}

} // namespace

class AssemblyTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // The program's window (real device, settings file, dialogs as installed)
  // is the one every rig gets.
  void sameWindowEverywhere() {
    config::resetForTests();
    ScopedDialogRecorder dialogs;
    QStringList program;
    {
      const Program run;
      program = snapshot(Main::instance());
      QVERIFY(Main::instance().isOpen());
    }
    config::resetForTests();
    QVERIFY(program.contains(QStringLiteral("lbenet")));
    QVERIFY(program.contains(QStringLiteral("qzpopup")));
    QVERIFY(program.contains(QStringLiteral("tftscreen")));

    {
      EditorsRig rig;
      QCOMPARE(snapshot(*rig.main), program);
    }
    {
      NullMidiDevice midi;
      RecordedEditors front;
      Assembly rig({.device = &midi, .front = &front, .settingsFile = false, .timers = false});
      QCOMPARE(snapshot(rig.window()), program);
    }
    config::resetForTests();
  }

  // The window goes while the link stays: every answer the unit can send
  // then reaches nothing of the window or its editors.
  void windowGoesBeforeItsLink() {
    EditorsRig rig;
    Link& link = rig.link;
    rig.assembly.destroyWindow();
    QCOMPARE(link.hooks.state, nullptr);
    QCOMPARE(link.hooks.status, nullptr);
    QCOMPARE(link.hooks.readouts, nullptr);
    QCOMPARE(link.hooks.udp, nullptr);
    const int32_t before = link.state().kstate();
    for (const QByteArray& answer : everyAnswer()) {
      link.midi7d.parsemidi7d(SysexMessage(answer));
      link.midisr.parsemidimb3({0xF0, 0x7D, 0x7F, uint8_t(answer[3])});
      link.midisr.parsemidimb3({0x01, 0x02, 0xF7, 0x00});
    }
    // Only the unit image's own arrays moved the link's own step counter.
    QVERIFY(link.state().kstate() >= before);
  }

  // A second set of editors cannot take what the first holds; once the
  // first goes (a re-install), the new set takes every answer.
  void registrationsHaveOneOwner() {
    EditorsRig rig;
    Editors second(*rig.main, rig.link);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, second.install());
    QVERIFY_THROWS_EXCEPTION(
        std::logic_error,
        (void)rig.main->methods().add(QStringLiteral("lumex_Action"), [](QObject*) {}));

    Editors& fresh = installEditors(*rig.main, rig.link);
    rig.answer(0x44, QByteArray::fromHex("010204081020"));
    QCOMPARE(rig.main->cueroute, QByteArray::fromHex("010204081020"));
    rig.editors = &fresh;
  }

  // A start-up refused half-way (here a second main window) throws out of
  // the constructor, and the dialogs the caller had installed are back.
  void refusedStartUpPutsBackTheDialogs() {
    ScopedDialogRecorder caller;
    DialogRecorder own;
    NullMidiDevice midi;
    const AssemblyOptions options{
        .device = &midi, .dialogs = &own, .settingsFile = false, .timers = false};
    Main first(windowKinds());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Assembly{options});
    QCOMPARE(dialogs::installed(), &*caller);
    QCOMPARE(&Main::instance(), &first);
  }

  // Every method registered with the window is reached by a designed event.
  void everyMethodHasItsControl() {
    EditorsRig rig;
    QSet<QString> wired;
    for (const ControlDesign* d : mainWindowDesigns())
      for (const char* e : d->events)
        wired << Form::methodName(*d, QString::fromLatin1(e)).toLower();
    for (const QString& method : rig.main->methods().names())
      QVERIFY2(wired.contains(method), qPrintable(method + " is wired to no control"));
  }
};
KZM1_TEST(AssemblyTest)
#include "assembly_test.moc"
