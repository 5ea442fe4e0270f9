// The port lists against the scripted peer: their rows, the remembered
// choice, opening and closing, failures, the input poll and re-reading the
// devices.

#include "port_rig.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1test;

namespace {

// Device 0 is input only, device 1 output only and device 2 both, so each list shows two devices
// and they share device 2.
void threePorts(ScriptedMidiDevice& midi) {
  midi.addPort({"Keys", "ALSA", true, false, 0});
  midi.addPort({"Synth", "ALSA", false, true, 0});
  midi.addPort({"KZM-1 MIDI 1", "ALSA", true, true, 0});
}

} // namespace

class PortListTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void rowsByDirection() {
    PortRig rig;
    threePorts(rig.midi);
    kzm1::MidiIo& io = rig.open();
    // Rows are "Select" then "number:name - interface" for each device of that direction; with
    // nothing remembered, both lists stay on Select, the link reports not ready and the poll timer
    // does not repeat.
    QCOMPARE(PortRig::rows(*io.midiin1()),
             (QStringList{"Select", "0:Keys - ALSA", "2:KZM-1 MIDI 1 - ALSA"}));
    QCOMPARE(PortRig::rows(*io.midiout1()),
             (QStringList{"Select", "1:Synth - ALSA", "2:KZM-1 MIDI 1 - ALSA"}));
    QCOMPARE(rig.window.midiok.last(), false);
    QVERIFY(!io.miditimer1()->repeating());
  }

  void noDevices() {
    PortRig rig;
    // A remembered row for a device that is missing opens nothing and raises no message box.
    rig.remember("0:Gone - ALSA", "0:Gone - ALSA");
    kzm1::MidiIo& io = rig.open();
    QCOMPARE(PortRig::rows(*io.midiin1()), QStringList{"Select"});
    QCOMPARE(PortRig::rows(*io.midiout1()), QStringList{"Select"});
    QCOMPARE(rig.window.midiok.last(), false);
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  void remembered_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("inOpen");
    QTest::addColumn<bool>("outOpen");

    QTest::newRow("both") << "2:KZM-1 MIDI 1 - ALSA"
                          << "2:KZM-1 MIDI 1 - ALSA" << true << true;
    // Matching ignores letter case, so "1:SYNTH - alsa" still finds device 1.
    QTest::newRow("letter case ignored") << "2:kzm-1 midi 1 - alsa"
                                         << "1:SYNTH - alsa" << true << true;
    // The device number is part of the match, so "3:..." does not find device 2.
    QTest::newRow("renumbered: no match") << "3:KZM-1 MIDI 1 - ALSA"
                                          << "2:KZM-1 MIDI 1 - ALSA" << false << true;
    // remember stores nothing for empty strings, so neither key is set.
    QTest::newRow("nothing remembered") << ""
                                        << "" << false << false;
  }

  void remembered() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(bool, inOpen);
    QFETCH(bool, outOpen);
    PortRig rig;
    threePorts(rig.midi);
    rig.remember(in, out);
    kzm1::MidiIo& io = rig.open();
    QCOMPARE(io.midiin1()->portopen(), inOpen);
    QCOMPARE(io.midiout1()->portopen(), outOpen);
    // The poll timer repeats only while the input port is open, and the link reports ready only
    // when both ports are open.
    QCOMPARE(io.miditimer1()->repeating(), inOpen);
    QCOMPARE(rig.window.midiok.last(), inOpen && outOpen);
    // Each open port holds one stream on the device.
    QCOMPARE(rig.midi.openStreams(), int(inOpen) + int(outOpen));
    // The key keeps its text whether or not it matched.
    QCOMPARE(QString::fromUtf8(kzm1::config::getstring("Minport")),
             inOpen ? io.midiin1()->text() : in);
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  void openFailures_data() {
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("message");
    // The device's error code, -9999 for kInvalidDeviceId, appears in the message, with different
    // wording for each direction.
    QTest::newRow("input") << true << "bad input port -9999";
    QTest::newRow("output") << false << "open midi output error:-9999";
  }

  void openFailures() {
    QFETCH(bool, input);
    QFETCH(QString, message);
    PortRig rig;
    threePorts(rig.midi);
    // Opening device 2 fails in either direction.
    rig.midi.ports[2].openError = ScriptedMidiDevice::kInvalidDeviceId;
    const QString row = "2:KZM-1 MIDI 1 - ALSA";
    // Only the direction under test remembers the row, so the other list stays on Select.
    rig.remember(input ? row : "", input ? "" : row);
    kzm1::MidiIo& io = rig.open();
    kzm1::MidiPortList* list = input ? static_cast<kzm1::MidiPortList*>(io.midiin1())
                                     : static_cast<kzm1::MidiPortList*>(io.midiout1());
    QCOMPARE(rig.dialogs->messages, QStringList{message});
    // After the failure the list falls back to Select and no stream stays open.
    QCOMPARE(list->listIndex(), 0);
    QVERIFY(!list->portopen());
    QVERIFY(!io.miditimer1()->repeating());
    QCOMPARE(rig.midi.openStreams(), 0);
    // The settings keep the row, so the next fill tries the device again.
    QCOMPARE(QString::fromUtf8(kzm1::config::getstring(input ? "Minport" : "Moutport")), row);

    // Once the error is cleared, re-reading the devices opens the port from the kept setting.
    rig.midi.ports[2].openError = 0;
    io.Refreshmidi();
    QVERIFY(list->portopen());
  }

  void choosingSelectCloses() {
    PortRig rig;
    threePorts(rig.midi);
    rig.remember("2:KZM-1 MIDI 1 - ALSA", "2:KZM-1 MIDI 1 - ALSA");
    kzm1::MidiIo& io = rig.open();
    QCOMPARE(rig.window.midiok.last(), true);
    // Choosing Select closes the input and stops the poll, while the output stream stays open.
    io.midiin1()->setListIndex(0);
    QVERIFY(!io.midiin1()->portopen());
    QVERIFY(!io.miditimer1()->repeating());
    QCOMPARE(rig.window.midiok.last(), false);
    QCOMPARE(rig.midi.openStreams(), 1);
    // Choosing another device closes the old stream first.
    io.midiout1()->setListIndex(1);
    QCOMPARE(rig.midi.calls.mid(rig.midi.calls.size() - 2),
             (QStringList{"close 2", "openOutput 1"}));
  }

  // Filling a list selects "Select" again even when it was selected: the
  // stream closes, the timer stops and the change is reported.
  void refreshWithSelectChosen() {
    PortRig rig;
    threePorts(rig.midi);
    kzm1::MidiIo& io = rig.open();
    const qsizetype reports = rig.window.midiok.size();
    // Refresh re-selects Select and reports the link once more, even though nothing changed.
    io.midiin1()->Refresh();
    QCOMPARE(rig.window.midiok.size(), reports + 1);
  }

  void refreshClosesBeforeReinitialising() {
    PortRig rig;
    threePorts(rig.midi);
    rig.remember("2:KZM-1 MIDI 1 - ALSA", "2:KZM-1 MIDI 1 - ALSA");
    kzm1::MidiIo& io = rig.open();
    rig.midi.calls.clear();
    io.Refreshmidi();
    // Both streams are closed before the device list is re-read, so no stream is open at that
    // moment, and both then reopen from the remembered rows.
    const qsizetype reinit = rig.midi.calls.indexOf("reinitialise");
    QVERIFY(reinit > 0);
    QVERIFY(rig.midi.calls.indexOf("close 1") < reinit);
    QVERIFY(rig.midi.calls.indexOf("close 2") < reinit);
    QCOMPARE(rig.midi.openAtReinitialise, 0);
    QCOMPARE(rig.midi.misuse, 0);
    QVERIFY(io.midiin1()->portopen() && io.midiout1()->portopen());
    QCOMPARE(rig.window.midiok.last(), true);

    // A device plugged in before the unit renumbers it: no match, nothing said.
    rig.midi.ports.insert(rig.midi.ports.begin(), {"New", "ALSA", true, true, 0});
    io.Refreshmidi();
    QVERIFY(!io.midiin1()->portopen());
    QCOMPARE(rig.window.midiok.last(), false);
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  void pollReadsEverythingPending() {
    PortRig rig;
    threePorts(rig.midi);
    rig.remember("2:KZM-1 MIDI 1 - ALSA", "");
    kzm1::MidiIo& io = rig.open();
    // Each event packs status B0 in the low byte, data 7F next and i in the third byte, so i = 29
    // shows as B0 7F 1D 00.
    for (int i = 0; i < 30; ++i) rig.midi.queueEvent(2, uint32_t(0x00007FB0 | i << 16));
    // One tick drains all thirty events; the input log puts the newest row on top.
    io.miditimer1()->Action();
    QCOMPARE(rig.midi.pending(2), 0);
    const QStringList rows = PortRig::rows(*io.eListin());
    QCOMPARE(rows.size(), 30);
    QCOMPARE(rows.first(), "control change: B0 7F 1D 00 "); // newest on top
    QCOMPARE(rows.last(), "control change: B0 7F 00 00 ");
  }

  void pollErrorsEndTheTick_data() {
    QTest::addColumn<int>("pollResult");
    QTest::addColumn<int>("readResult");
    QTest::addColumn<int>("queued");
    // The poll error and the read error each leave the queued event in place.
    QTest::newRow("poll") << -9997 << 0 << 1;
    QTest::newRow("read") << 0 << -9997 << 1;
    // A device that keeps saying an event waits, but gives none.
    QTest::newRow("pending, read gives nothing") << 1 << 0 << 0;
  }

  void pollErrorsEndTheTick() {
    QFETCH(int, pollResult);
    QFETCH(int, readResult);
    QFETCH(int, queued);
    PortRig rig;
    threePorts(rig.midi);
    rig.remember("2:KZM-1 MIDI 1 - ALSA", "");
    kzm1::MidiIo& io = rig.open();
    for (int i = 0; i < queued; ++i) rig.midi.queueEvent(2, 0x0040B0);
    rig.midi.pollError = pollResult;
    rig.midi.readError = readResult;
    io.miditimer1()->Action(); // returns instead of polling for ever
    // The tick stops at the first error without consuming the queue.
    QCOMPARE(rig.midi.pending(2), queued);
  }
};
KZM1_TEST(PortListTest)
#include "port_list_test.moc"
