// The port window: what it logs and when, what it sends, how it counts
// failures, the hand-typed message, and its life cycle.

#include "link/typed_message.h"
#include "port_rig.h"
#include "support/test_registry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kzm1test;

namespace {

// Index 0, because OpenRig adds this one device only.
constexpr const char* kPort = "0:KZM-1 MIDI 1 - ALSA";

// A port window with both ports open on one device.
struct OpenRig : PortRig {
  // Both lists remember the same device, so after open() both ports are open.
  OpenRig() {
    midi.addPort({"KZM-1 MIDI 1", "ALSA", true, true, 0});
    remember(kPort, kPort);
    open();
  }
  // The long messages that reached the device, in the order written.
  QByteArrayList written() const {
    QByteArrayList out;
    for (const auto& w : midi.sysex) out << w.bytes;
    return out;
  }
};

} // namespace

class PortWindowTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void logsOnlyWhileShownByTheUser() {
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    // The label is appended to the logged send and cleared once that send is logged.
    QByteArray& label = rig.link->midi7d.cmdstring;

    // Hidden: sent, not logged, and the label stays for the next send.
    label = "Speaker names1";
    io.outlong(hex("F07D7F30F7"));
    QVERIFY(PortRig::rows(*io.eListout()).isEmpty());
    QCOMPARE(label, QByteArray("Speaker names1"));

    // togvisible both shows the window and turns logging on (fvisible).
    io.togvisible();
    QVERIFY(io.fvisible() && io.isVisible());
    io.outlong(hex("F07D7F30F7"));
    // The row is "Output: Long Data", the spaced bytes, three blanks, then the label.
    QCOMPARE(PortRig::rows(*io.eListout()),
             QStringList{"Output: Long Data F0 7D 7F 30 F7   Speaker names1"});
    QVERIFY(label.isEmpty());
    // Both sends reached the device, whether or not they were logged.
    QCOMPARE(rig.written().size(), 2);

    io.togvisible();
    QVERIFY(!io.fvisible() && !io.isVisible());
  }

  // The window's own show and hide, as at start-up, do not turn logging on.
  void ownShowDoesNotLog() {
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    // Calling show and hide directly leaves fvisible off, so nothing is logged.
    io.show();
    io.hide();
    io.show();
    io.outlong(hex("F07D7F30F7"));
    QVERIFY(PortRig::rows(*io.eListout()).isEmpty());
  }

  void writeFailures_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("writeError");
    QTest::addColumn<QString>("note");
    // A nonzero writeError fails the device write; rows with 0 are refused by outlong's own check
    // and log a note.
    QTest::newRow("PortMidi error") << hex("F07D7F30F7") << -10000 << "";
    QTest::newRow("no F7") << hex("F07D7F30") << 0
                           << "Output: not sent, the message does not run from F0 to F7";
    QTest::newRow("no F0") << hex("7D7F30F7") << 0
                           << "Output: not sent, the message does not run from F0 to F7";
    QTest::newRow("raw name byte above 7F")
        << hex("F07D7F004CE900F7") << 0 << "Output: not sent, a byte above 7F inside the message";
    // An F7 inside the message is refused with the same note as any byte above 7F.
    QTest::newRow("F7 inside") << hex("F07D7F00F700F7") << 0
                               << "Output: not sent, a byte above 7F inside the message";
  }

  void writeFailures() {
    QFETCH(QByteArray, message);
    QFETCH(int, writeError);
    QFETCH(QString, note);
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    rig.midi.writeError = writeError;
    io.outlong(message);
    io.outlong(message);
    // Each failed send adds one to the count and sets the last error to "Outlong Error".
    QCOMPARE(io.errorcount()->text(), "2");
    QCOMPARE(io.lasterror()->text(), "Outlong Error");
    if (writeError == 0) QVERIFY(rig.written().isEmpty()); // refused before the device
    // Counted always, but written to the log only while it logs.
    QVERIFY(PortRig::rows(*io.eListout()).isEmpty());
    io.togvisible();
    // Once logging, the log ends with the message's Long Data row, and for the refused rows the
    // note sits above it.
    io.outlong(message);
    QStringList rows = PortRig::rows(*io.eListout());
    QVERIFY(rows.last().startsWith("Output: Long Data"));
    rows.removeLast();
    QCOMPARE(rows, note.isEmpty() ? QStringList{} : QStringList{note});
  }

  void noOutputPortCountsNothing() {
    PortRig rig;
    kzm1::MidiIo& io = rig.open();
    // With no output port, outlong counts nothing and leaves the last error at "0", even for an
    // unframed message.
    io.outlong(hex("F07D7F30F7"));
    io.outlong(hex("F07D7F"));
    QCOMPARE(io.errorcounter(), 0);
    QCOMPARE(io.errorcount()->text(), "0");
    QCOMPARE(io.lasterror()->text(), "0");
  }

  void typedMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("note");

    QTest::newRow("request") << "F0 7E 7F 11 00 F7" << hex("F07E7F1100F7") << "";
    QTest::newRow("lower case, one digit") << "f0 7d 7f 8 f7" << hex("F07D7F08F7") << "";
    // The text splits on single blanks into one- or two-digit hex bytes, so an empty field between
    // two blanks gives 00.
    QTest::newRow("two blanks give 00") << "F0  7D 7F 30 F7" << hex("F0007D7F30F7") << "";
    QTest::newRow("trailing blank adds nothing") << "F0 7D 7F 30 F7 " << hex("F07D7F30F7") << "";
    QTest::newRow("empty text: nothing") << "" << QByteArray() << "";
    // The leading blank gives an empty first field, so the message starts 00 and fails the framing
    // check.
    QTest::newRow("leading blank: 00 first, unframed")
        << " F0 7D 7F 30 F7" << QByteArray()
        << "Send: not sent, the message must begin with F0 and end with F7";
    QTest::newRow("no F7") << "F0 7D" << QByteArray()
                           << "Send: not sent, the message must begin with F0 and end with F7";
    // Bad tokens are refused and quoted in the note, whether they have three digits, hex letters
    // out of range, or a 0x prefix.
    QTest::newRow("three digits") << "F0 7D 100 F7" << QByteArray()
                                  << "Send: not sent, not a hex byte: \"100\"";
    QTest::newRow("not hex") << "F0 zz F7" << QByteArray()
                             << "Send: not sent, not a hex byte: \"zz\"";
    QTest::newRow("prefixed") << "F0 0x7D F7" << QByteArray()
                              << "Send: not sent, not a hex byte: \"0x7D\"";
  }

  void typedMessage() {
    QFETCH(QString, text);
    QFETCH(QByteArray, sent);
    QFETCH(QString, note);
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    io.midistring()->setText(text);
    io.sendmidi_Action(); // not logging: nothing written to the log
    // Only valid text reaches the device.
    QCOMPARE(rig.written(), sent.isEmpty() ? QByteArrayList{} : QByteArrayList{sent});
    QVERIFY(PortRig::rows(*io.eListout()).isEmpty());
    io.togvisible();
    io.sendmidi_Action();
    const QStringList rows = PortRig::rows(*io.eListout());
    if (!note.isEmpty())
      QCOMPARE(rows, QStringList{note});
    else
      QCOMPARE(rows.size(), sent.isEmpty() ? 0 : 1); // the message's "Output: Long Data"
    // The text box keeps what was typed, whether it was sent or refused.
    QCOMPARE(io.midistring()->text(), text);
  }

  void clearKeepsBlocksAndCounters() {
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    io.setvisible(true);
    io.incack();
    // A failing write gives one counted error that the clear must keep.
    rig.midi.writeError = -1;
    io.outlong(hex("F07D7F30F7"));
    // A block row is spaced hex of the bytes, "F0 7D 7F 08 ".
    io.Showpacket({0xF0, 0x7D, 0x7F, 0x08});
    io.logInput("realtime: F8 00 00 00 ");
    // kclear empties the input and output logs but keeps the block log and the ack and error
    // counters.
    io.kclear_Action();
    QVERIFY(PortRig::rows(*io.eListin()).isEmpty());
    QVERIFY(PortRig::rows(*io.eListout()).isEmpty());
    QCOMPARE(PortRig::rows(*io.eListblk()), QStringList{"F0 7D 7F 08 "});
    QCOMPARE(io.ackcount()->text(), "1");
    QCOMPARE(io.errorcount()->text(), "1");
  }

  void inputBlocksStartAtEachF0() {
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    // While not logging, Showpacket adds no block row.
    io.Showpacket({0xF0, 0x7D, 0x7F, 0x08}); // not logging yet
    QVERIFY(PortRig::rows(*io.eListblk()).isEmpty());
    io.setvisible(true);
    for (const QByteArray& m : {hex("F07D7F0A 0102F700"), hex("F07D7F18 F7000000")})
      rig.midi.queueMessage(0, m);
    io.miditimer1()->Action();
    // The block log restarts at each F0, so only the second message's two four-byte rows remain;
    // the input log has one row per message.
    QCOMPARE(PortRig::rows(*io.eListblk()), (QStringList{"F0 7D 7F 18 ", "F7 00 00 00 "}));
    QCOMPARE(PortRig::rows(*io.eListin()).size(), 2);
  }

  void logsKeepALimitedNumberOfRows() {
    OpenRig rig;
    kzm1::TrafficLogModel& in = rig.io().eListin()->rows();
    in.setMaxRows(3);
    for (int i = 0; i < 5; ++i) rig.io().logInput(QByteArray::number(i));
    // The input log puts the newest row on top and drops the oldest from the bottom: with 3 rows
    // kept and 0..4 logged, it shows 4, 3, 2.
    QCOMPARE(PortRig::rows(*rig.io().eListin()), (QStringList{"4", "3", "2"}));
    kzm1::TrafficLogModel& blocks = rig.io().eListblk()->rows();
    blocks.setMaxRows(2);
    for (int i = 0; i < 4; ++i) blocks.append(QString::number(i));
    // The block log appends at the bottom and drops from the top: with 2 rows kept and 0..3
    // appended, it shows 2, 3.
    QCOMPARE(PortRig::rows(*rig.io().eListblk()), (QStringList{"2", "3"}));
  }

  // A selected row stays selected while rows come and go around it, and
  // leaves with its row.
  void logSelectionFollowsItsRow() {
    OpenRig rig;
    kzm1::TrafficLog& in = *rig.io().eListin();
    in.rows().setMaxRows(3);
    for (int i = 0; i < 3; ++i) rig.io().logInput(QByteArray::number(i));
    // A log with no current row takes the first key to the first row.
    QTest::keyClick(&in.view(), Qt::Key_Home);
    QTest::keyClick(&in.view(), Qt::Key_End); // "0", the oldest
    QCOMPARE(in.selectedRow(), 2);
    rig.io().logInput("3"); // full: "0" leaves from the bottom
    // The selection is cleared once its row leaves.
    QCOMPARE(in.selectedRow(), -1);
    QTest::keyClick(&in.view(), Qt::Key_Home); // "3"
    // "4" goes on top and pushes "3" to index 1; the selection moves with it.
    rig.io().logInput("4");
    QCOMPARE(PortRig::rows(in).value(in.selectedRow()), QStringLiteral("3"));

    kzm1::TrafficLog& blocks = *rig.io().eListblk();
    blocks.rows().setMaxRows(2);
    for (int i = 0; i < 2; ++i) blocks.rows().append(QString::number(i));
    QTest::keyClick(&blocks.view(), Qt::Key_Home);
    QTest::keyClick(&blocks.view(), Qt::Key_End); // "1"
    // "1" moves up to index 0 and stays selected.
    blocks.rows().append(QStringLiteral("2"));    // "0" leaves from the top
    QCOMPARE(PortRig::rows(blocks).value(blocks.selectedRow()), QStringLiteral("1"));
    blocks.rows().append(QStringLiteral("3"));
    // Appending "3" drops "1", so nothing is selected.
    QCOMPARE(blocks.selectedRow(), -1);
  }

  void packetOrderOption() {
    OpenRig rig;
    // The checkbox sets macflag on the link's midisr.
    rig.io().cbmac()->click();
    QVERIFY(rig.link->midisr.macflag);
  }

  void hideReportsTheLinkAndStopsLogging() {
    OpenRig rig;
    kzm1::MidiIo& io = rig.io();
    io.setvisible(true);
    const qsizetype reports = rig.window.midiok.size();
    // khide reports the link state once, turns logging off and hides the window, while both ports
    // stay open.
    io.khide_Action();
    QCOMPARE(rig.window.midiok.size(), reports + 1);
    QVERIFY(!io.fvisible() && io.isHidden());
    QCOMPARE(rig.midi.openStreams(), 2); // hiding never closes the ports
  }

  // The close box closes the window and its streams; the next use makes a
  // new window that reopens the remembered ports and does not log.
  void closeBoxAndRecreation() {
    OpenRig rig;
    kzm1::MidiIo* first = &rig.io();
    // Logging, the checkbox and an ack are set here so the new window can be shown not to inherit
    // them.
    first->setvisible(true);
    first->cbmac()->click();
    first->incack();
    const qsizetype reports = rig.window.midiok.size();
    // Closing closes both streams and stops the poll without reporting to the main window, and the
    // link no longer holds a port window.
    first->close();
    QCOMPARE(rig.midi.openStreams(), 0);
    QVERIFY(!first->miditimer1()->repeating());
    QCOMPARE(rig.window.midiok.size(), reports); // the main window is not told
    QVERIFY(rig.link->existingMidiio() == nullptr);

    rig.link->midi7d.cmd7d(0x30); // a send creates the window again
    kzm1::MidiIo& second = rig.io();
    QVERIFY(&second != first);
    QCOMPARE(rig.written().last(), hex("F07D7F30F7"));
    // The new window is shown but not logging, with fresh counters and checkbox, while macflag
    // stays set on midisr.
    QVERIFY(second.isVisible());
    QVERIFY(!second.fvisible());
    QVERIFY(PortRig::rows(*second.eListout()).isEmpty());
    QCOMPARE(second.ackcount()->text(), "0");
    QVERIFY(!second.cbmac()->isChecked());
    QVERIFY(rig.link->midisr.macflag);
    // The new window reopened the remembered ports, so the link reports ready.
    QCOMPARE(rig.window.midiok.last(), true);
    second.togvisible();
    QVERIFY(second.fvisible() && second.isVisible());
    // Processing deferred deletes lets the closed window be deleted before the rig goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the first one goes
  }

  void outshort() {
    OpenRig rig;
    rig.io().setvisible(true);
    // The first byte goes lowest, B0 70 40 00 → 0x004070B0, and the log row spaces the bytes after
    // "Output: Short Data".
    rig.io().outshort(hex("B0704000"));
    QCOMPARE(rig.midi.shorts, std::vector<int32_t>{0x004070B0});
    QCOMPARE(PortRig::rows(*rig.io().eListout()), QStringList{"Output: Short Data B0 70 40 00 "});
  }
};
KZM1_TEST(PortWindowTest)
#include "port_window_test.moc"
