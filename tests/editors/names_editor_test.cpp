// The names editor: the lists as they open, the name answers (strings and
// lists, short and long, lists shorter than their rows), the default formats
// with bad codes, the name blocks sent (7-bit, rows a list lacks), the
// default formats sent, and the format column's click.

#include "editors_fixture.h"
#include "form/check_box.h"
#include "form/tab_panel.h"
#include "form/text_field.h"
#include "support/pointer_stub.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

// Ends every name with a NUL, the last one included, so {"a", ""} gives "a\0\0" and an empty list
// gives an empty array.
QByteArray block(const QByteArrayList& names) {
  QByteArray b;
  for (const QByteArray& n : names) b += n + '\0';
  return b;
}

} // namespace

// Each slot builds its own EditorsRig, so no list contents, kstate or traffic carry from one test
// to the next.
class NamesEditorTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void listsOpen() {
    EditorsRig rig;
    QCOMPARE(rig.column("lb_names", 1), QStringList({"Left", "L.Back", "Center", "R.Back", "Right",
                                                     "L.Side", "R.Side", "LFE"}));
    QCOMPARE(rig.list("lb_names").heading(2), QStringLiteral("Meter (3 Char)"));
    QCOMPARE(rig.column("lb_input", 0),
             QStringList({"Main I/P", "Alt I/P", "I/P-3", "I/P-4", "I/P-5", "I/P-6", "", ""}));
    // The window's unit-type set-up has put the labels of rows 1 to 5 as names.
    QCOMPARE(rig.column("lb_input", 1),
             QStringList({"Main in", "Alt I/P", "I/P-3", "I/P-4", "I/P-5", "I/P-6", "", ""}));
    // Each output's format text is the name of its code.
    QCOMPARE(rig.column("lb_output", 1), QStringList({"Main", "Alt", "Mini"}));
    // The format text in column 2 must equal the entry of main->formats picked by the code in
    // column 3; toLatin1 makes the cell comparable with the stored QByteArray.
    for (int r = 0; r < 3; ++r)
      QCOMPARE(rig.list("lb_output").cell(r, 2).toLatin1(),
               rig.main->formats[rig.list("lb_output").cell(r, 3).toInt()]);
    QCOMPARE(rig.column("lb_qin", 1), QStringList({"Q1 I/P", "Q2 I/P", "Q3 I/P"}));
    // Only the cue list's name column is checked for its editable type.
    QCOMPARE(rig.list("lb_cues").columnType(1), ListBox::ColumnType::Editable);

    // The Lumex box gives the speaker list its eight more rows, and takes them.
    rig.list("lb_names").setCell(0, 1, QStringLiteral("Typed"));
    // Ticking the box doubles the speaker list from 8 to 16 rows, and the last new row gets its
    // own default name.
    rig.get<CheckBox>("lumex")->setValue(true);
    QCOMPARE(rig.list("lb_names").listCount(), 16);
    QCOMPARE(rig.list("lb_names").cell(15, 1), QStringLiteral("Lumex-16"));
    rig.get<CheckBox>("lumex")->setValue(false);
    QCOMPARE(rig.list("lb_names").listCount(), 8);
    // After the box is unticked, row 0 shows its default name again, not the "Typed" set before
    // the toggle, so the round trip does not keep that edit.
    QCOMPARE(rig.list("lb_names").cell(0, 1), QStringLiteral("Left"));
  }

  // Name-string answers keep the payload whole, NULs included.
  void nameStrings_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("property");
    const std::pair<int, const char*> rows[] = {
        {0x00, "speak1"},     {0x07, "speak2"},     {0x2A, "speak3"},    {0x2B, "speak4"},
        {0x3A, "altspeak1"},  {0x3B, "altspeak2"},  {0x3C, "altspeak3"}, {0x3D, "altspeak4"},
        {0x3E, "minispeak1"}, {0x3F, "minispeak2"}, {0x02, "input1"},    {0x10, "input2"}};
    // Each row is named by its command in two hex digits, so 0x2A becomes "2a".
    for (auto [c, p] : rows) QTest::addRow("%02x", c) << c << QString::fromLatin1(p);
  }
  void nameStrings() {
    QFETCH(int, command);
    QFETCH(QString, property);
    EditorsRig rig;
    // Maps each property name to a pointer to member, so one test body can read any of the twelve
    // QByteArray members through ->*.
    const std::map<QString, QByteArray Main::*> properties{
        {"speak1", &Main::speak1},         {"speak2", &Main::speak2},
        {"speak3", &Main::speak3},         {"speak4", &Main::speak4},
        {"altspeak1", &Main::altspeak1},   {"altspeak2", &Main::altspeak2},
        {"altspeak3", &Main::altspeak3},   {"altspeak4", &Main::altspeak4},
        {"minispeak1", &Main::minispeak1}, {"minispeak2", &Main::minispeak2},
        {"input1", &Main::input1},         {"input2", &Main::input2}};
    // The payload is "Front\0Back\0\0Sub\0"; the empty name inside it checks that inner NULs are
    // kept and not taken as the end.
    const QByteArray names = block({"Front", "Back", "", "Sub"});
    rig.answer(uint8_t(command), names);
    QCOMPARE(rig.main->*properties.at(property), names);
    // Each answer moves kstate on by one, so the later empty answer both clears the member and
    // takes kstate to 2.
    QCOMPARE(rig.main->kstate, 1);
    rig.answer(uint8_t(command), QByteArray());
    QCOMPARE(rig.main->*properties.at(property), QByteArray());
    QCOMPARE(rig.main->kstate, 2);
  }

  // List answers fill their rows in order: fewer names empty the rest,
  // surplus names are dropped, names are trimmed.
  void nameLists_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // Three names go into eight meter rows: " R " is trimmed to "R" and the five rows left over
    // are emptied.
    QTest::newRow("meters, three") << 0x01 << "lb_names" << 2 << block({"L", " R ", "C"})
                                   << QStringList{"L", "R", "C", "", "", "", "", ""};
    // Four names go into three output rows, so "D" is dropped.
    QTest::newRow("outputs, four")
        << 0x03 << "lb_output" << 1 << block({"A", "B", "C", "D"}) << QStringList{"A", "B", "C"};
    // "A\0B" has no final NUL, yet "B" is still taken as the second name and the third row is
    // emptied.
    QTest::newRow("outputs, no end")
        << 0x03 << "lb_output" << 1 << QByteArray("A\0B", 3) << QStringList{"A", "B", ""};
    // With four cue rows, the fifth name "e" has no row and is dropped.
    QTest::newRow("cue outputs, five") << 0x09 << "lb_cues" << 1 << block({"a", "b", "c", "d", "e"})
                                       << QStringList{"a", "b", "c", "d"};
    // An empty 0x37 answer empties all three cue-input rows and still counts as an answer.
    QTest::newRow("cue inputs, none")
        << 0x37 << "lb_qin" << 1 << QByteArray() << QStringList{"", "", ""};
  }
  void nameLists() {
    QFETCH(int, command);
    QFETCH(QString, list);
    QFETCH(int, column);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    EditorsRig rig;
    // Set before initlbcues, because that call builds the cue list from vortaflag: 1 gives the
    // four rows used here, while sendnames, with 0, gets five.
    rig.main->vortaflag = 1;
    rig.editors->initlbcues(); // four cue outputs
    rig.answer(uint8_t(command), payload);
    // column takes a const char*, so the fetched QString is converted first.
    QCOMPARE(rig.column(list.toLatin1().constData(), column), cells);
    QCOMPARE(rig.main->kstate, 1);
  }

  void gpo3Name() {
    EditorsRig rig;
    // Only the first name of the 0x06 answer reaches GPO3, with its blanks trimmed; the second
    // name "x" is ignored.
    rig.answer(0x06, block({" Talk ", "x"}));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Talk"));
    QCOMPARE(rig.main->kstate, 1);
  }

  // Default formats: only the codes the answer holds that name a format.
  void defaultFormats_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QStringList>("codes");
    // Each payload byte is the code for one output row in order, so 09 05 02 gives Atmos, 5.1 and
    // Stereo.
    QTest::newRow("three") << hex("090502") << QStringList{"Atmos", "5.1", "Stereo"}
                           << QStringList{"9", "5", "2"};
    // Only the first three of the four bytes are used, one for each output row.
    QTest::newRow("long") << hex("00010203") << QStringList{"Multi", "Mono", "Stereo"}
                          << QStringList{"0", "1", "2"};
    // A single byte changes only row 0, and rows 1 and 2 keep their opening codes 5 and 2.
    QTest::newRow("short") << hex("01") << QStringList{"Mono", "5.1", "Stereo"}
                           << QStringList{"1", "5", "2"};
    // Code 0x0a names no format, so row 1 keeps 5.1 and code 5 while rows 0 and 2 change.
    QTest::newRow("code 10") << hex("010a03") << QStringList{"Mono", "5.1", "St. Down"}
                             << QStringList{"1", "5", "3"};
    // All three bytes are 0x7f, which names no format, so every row keeps its opening format.
    QTest::newRow("code 127") << hex("7f7f7f") << QStringList{"Atmos", "5.1", "Stereo"}
                              << QStringList{"9", "5", "2"};
    // An empty answer changes no row.
    QTest::newRow("empty") << QByteArray() << QStringList{"Atmos", "5.1", "Stereo"}
                           << QStringList{"9", "5", "2"};
  }
  void defaultFormats() {
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, formats);
    QFETCH(QStringList, codes);
    EditorsRig rig;
    // Starting kstate at 62 shows that the answer adds one to whatever kstate holds.
    rig.main->kstate = 62;
    rig.answer(0x4B, payload);
    QCOMPARE(rig.column("lb_output", 2), formats);
    QCOMPARE(rig.column("lb_output", 3), codes);
    QCOMPARE(rig.main->kstate, 63);
    // Codes that name no format are skipped without any message.
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // The default lists go out block by block, in order, with their labels.
  void sendnames() {
    EditorsRig rig;
    // With vortaflag 0, initlbcues builds five cue rows, which matches the five names in the 0x09
    // block.
    rig.main->vortaflag = 0;
    rig.editors->initlbcues();
    rig.list("lb_names").setCell(0, 1, QStringLiteral("LeftFront"));
    rig.list("lb_names").setCell(0, 2, QStringLiteral("Main"));
    rig.get<TextField>("TF_name")->setText(QStringLiteral("Studio A control room"));
    rig.editors->Sendnames();
    // Speaker names are cut to seven bytes ("LeftFront" becomes "LeftFro") and go as two blocks of
    // four, 0x00 and then 0x07. Meter names are cut to three bytes ("Main" becomes "Mai"). The
    // 21-character network name is sent whole.
    const QByteArrayList expected{
        frame7d(0x00, block({"LeftFro", "L.Back", "Center", "R.Back"})),
        frame7d(0x07, block({"Right", "L.Side", "R.Side", "LFE"})),
        frame7d(0x01, block({"Mai", "Lb", "C", "Rb", "R", "Ls", "Rs", "LFE"})),
        frame7d(0x02, block({"Main in", "Alt I/P", "I/P-3", "I/P-4", "I/P-5", "I/P-6"})),
        frame7d(0x03, block({"Main", "Alt", "Mini"})),
        frame7d(0x09, block({"SLS", "Cue 1", "Cue 2", "Cue 3", "H/P"})),
        frame7d(0x0C, block({"Q1 I/P", "Q2 I/P", "Q3 I/P"})),
        frame7d(0x0D, block({"Studio A control room"}))};
    // The list comparison checks the order of the eight frames as well as their contents.
    QCOMPARE(rig.traffic.sent, expected);
    QCOMPARE(rig.traffic.labels,
             QByteArrayList({"Speaker names1", "Speaker names2", "Meter Names", "Input Names",
                             "Speak Set names", "Cue out names", "Cue in names", "Network name"}));
  }

  // What goes to the unit is 7-bit, converted before the cut; the cells and
  // fields keep what the user typed.
  void namesAreSevenBit() {
    EditorsRig rig;
    rig.main->vortaflag = 0;
    rig.editors->initlbcues();
    const QString cafe = QStringLiteral("Caf\u00e9");
    rig.list("lb_names").setCell(0, 1, cafe);
    rig.list("lb_names").setCell(1, 1, QStringLiteral("\u00c9tage-3\u00e8me"));
    rig.list("lb_names").setCell(2, 2, QStringLiteral("\u03a9\u00b5x"));
    rig.list("lb_input").setCell(0, 1, QStringLiteral("Mic\U0001F3A4"));
    rig.list("lb_output").setCell(2, 1, QStringLiteral("Mini\u00b2"));
    rig.list("lb_cues").setCell(0, 1, QStringLiteral("S\u00f8l"));
    rig.list("lb_qin").setCell(0, 1, QStringLiteral("Q\u00b9"));
    rig.get<TextField>("TF_name")->setText(QStringLiteral("R\u00e9gie \u2116 1"));
    rig.editors->Sendnames();
    QCOMPARE(rig.traffic.sent.size(), 8);
    // Each non-ASCII character becomes '?' before the seven-byte cut, so "Étage-3ème" becomes
    // "?tage-3".
    QCOMPARE(rig.traffic.sent[0], frame7d(0x00, block({"Caf?", "?tage-3", "Center", "R.Back"})));
    QCOMPARE(rig.traffic.sent[2],
             frame7d(0x01, block({"L", "Lb", "??x", "Rb", "R", "Ls", "Rs", "LFE"})));
    // chopped(1) drops the frame's last byte (the 0xf7 end byte, as seen later in
    // listsOfOtherRows), so this checks that the sent frame starts with "Mic?".
    QVERIFY(rig.traffic.sent[3].startsWith(frame7d(0x02, "Mic?").chopped(1)));
    QCOMPARE(rig.traffic.sent[4], frame7d(0x03, block({"Main", "Alt", "Mini?"})));
    QVERIFY(rig.traffic.sent[5].startsWith(frame7d(0x09, "S?l").chopped(1)));
    QCOMPARE(rig.traffic.sent[6], frame7d(0x0C, block({"Q?", "Q2 I/P", "Q3 I/P"})));
    QCOMPARE(rig.traffic.sent[7], frame7d(0x0D, block({"R?gie ? 1"})));
    // Every byte between a frame's first and last byte must be below 0x80.
    for (const QByteArray& m : rig.traffic.sent)
      for (qsizetype i = 1; i + 1 < m.size(); ++i) QVERIFY(uint8_t(m[i]) < 0x80);
    // The cell still holds "Café" as typed; only the sent copy was converted.
    QCOMPARE(rig.list("lb_names").cell(0, 1), cafe);
  }

  // Lists with other rows than their messages carry: a sender sends exactly
  // the message's rows, a row the list lacks as an empty name; an answer
  // fills only its rows the list has and still moves the read on.
  void listsOfOtherRows() {
    EditorsRig rig;
    // Setvorta1(0) gives five cue outputs, so the cue list starts with five rows before one more
    // is added.
    rig.main->Setvorta1(0); // five cue outputs
    qzlistbox& names = rig.list("lb_names");
    while (names.listCount() > 2) names.removeRow(names.listCount() - 1);
    // The input list is left with seven rows while inputlen, set below to 8, asks for eight.
    rig.list("lb_input").removeRow(7);
    rig.list("lb_output").removeRow(2);
    // Code 7 in row 1 shows up in the 0x4A frame that is sent last.
    rig.list("lb_output").setCell(1, 3, QStringLiteral("7"));
    rig.list("lb_cues").addRow({"Extra", "Extra"});
    rig.list("lb_qin").addRow({"Q4in", "Q4"});
    rig.main->inputlen = 8;
    // Clears the sends the set-up made, so only Sendnames and send_default_format are counted.
    rig.clearSends();
    rig.editors->Sendnames();
    rig.editors->names.send_default_format();
    // Only two speaker rows remain, so the first block sends two names and two empty ones.
    QCOMPARE(rig.traffic.sent.value(0), frame7d(0x00, block({"Left", "L.Back", "", ""})));
    QCOMPARE(rig.traffic.sent.value(1), frame7d(0x07, block({"", "", "", ""})));
    QCOMPARE(rig.traffic.sent.value(2), frame7d(0x01, block({"L", "Lb", "", "", "", "", "", ""})));
    // Rows 6 and 7 both go as empty names: row 6 is blank and row 7 no longer exists, so "I/P-6"
    // is followed by three NULs and the end byte.
    QVERIFY(rig.traffic.sent.value(3).endsWith(QByteArray("I/P-6\0\0\0\xf7", 9)));
    QCOMPARE(rig.traffic.sent.value(4), frame7d(0x03, block({"Main", "Alt", ""})));
    // The added "Extra" row is not sent, because the message carries exactly five cue names.
    QCOMPARE(rig.traffic.sent.value(5),
             frame7d(0x09, block({"SLS", "Cue 1", "Cue 2", "Cue 3", "H/P"})));
    // The fourth cue-input row is not sent; the message carries three.
    QCOMPARE(rig.traffic.sent.value(6), frame7d(0x0C, block({"Q1 I/P", "Q2 I/P", "Q3 I/P"})));
    // The output row that no longer exists goes as code 0, so the list's 9 and 7 are followed by
    // 00.
    QCOMPARE(rig.traffic.sent.last(), frame7d(0x4A, hex("090700")));

    // Four meter names reach only the two rows the list keeps.
    rig.answer(0x01, block({"a", "b", "c", "d"}));
    rig.answer(0x03, block({"X", "Y", "Z"}));
    rig.answer(0x4B, hex("010203"));
    // The six cue rows take only five names, so "c5" is dropped and the "Extra" row keeps its
    // text.
    rig.answer(0x09, block({"c0", "c1", "c2", "c3", "c4", "c5"}));
    QCOMPARE(rig.column("lb_names", 2), QStringList({"a", "b"}));
    QCOMPARE(rig.column("lb_output", 1), QStringList({"X", "Y"}));
    QCOMPARE(rig.column("lb_output", 3), QStringList({"1", "2"}));
    QCOMPARE(rig.column("lb_cues", 1), QStringList({"c0", "c1", "c2", "c3", "c4", "Extra"}));
    // Four answers take kstate from 0 to 4, even though some names had no row.
    QCOMPARE(rig.main->kstate, 4);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // The default formats go as the three codes of the output list; a code
  // cell that is no number, or is not a whole number 0 to 9, goes as 0.
  void sendDefaultFormat_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("start") << QStringList{"9", "5", "2"} << hex("090502");
    QTest::newRow("no number") << QStringList{"", "Atmos", "x1"} << hex("000000");
    // Blanks around a digit are trimmed before the code is read.
    QTest::newRow("blanks") << QStringList{" 4", "7 ", " 1 "} << hex("040701");
    // "2.7", "3abc" and ".5" are not whole numbers, so each goes as 0.
    QTest::newRow("not whole") << QStringList{"2.7", "3abc", ".5"} << hex("000000");
    // Numbers outside 0 to 9 also go as 0.
    QTest::newRow("outside") << QStringList{"10", "200", "-1"} << hex("000000");
  }
  void sendDefaultFormat() {
    QFETCH(QStringList, codes);
    QFETCH(QByteArray, payload);
    EditorsRig rig;
    for (int r = 0; r < 3; ++r) rig.list("lb_output").setCell(r, 3, codes[r]);
    rig.editors->names.send_default_format();
    // Exactly one 0x4A frame holding the three codes is sent.
    QCOMPARE(rig.traffic.sent, QByteArrayList{frame7d(0x4A, payload)});
    QCOMPARE(rig.traffic.labels, QByteArrayList{"Set default format"});
  }

  // A click in the format column opens the chooser for that row; a click
  // elsewhere opens none and an editable cell is edited as usual.
  void formatColumnClick() {
    ScopedPointer pointer({120, 80});
    EditorsRig rig;
    // Shows tab page 3, so the output list's cells can take real clicks.
    rig.main->TabPanel1()->setValue(3);
    qzlistbox& outputs = rig.list("lb_output");
    // Clicks the centre of the cell's rectangle on the list's viewport, as a user would.
    const auto click = [&](int row, int column) {
      const QPoint at = outputs.cellRect(row, column).center();
      QTest::mouseClick(outputs.viewport(), Qt::LeftButton, {}, at);
    };
    // Calling the click handler directly for column 1 returns false; the real click below then
    // opens no chooser.
    QCOMPARE(
        rig.main->methods().call(QStringLiteral("lb_output_CellClick"), &outputs, {0, 1, 5, 5}),
        QVariant(false));
    click(1, 1);
    QVERIFY(!rig.editors->names.existingChooser());
    // A QLineEdit child shows that the name cell went into editing.
    QVERIFY(outputs.findChild<QLineEdit*>());
    click(2, 2);
    popupw3* chooser = rig.editors->names.existingChooser();
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    // param1 holds the row whose format the chooser edits.
    QCOMPARE(chooser->param1, 2);
    QCOMPARE(outputs.listIndex(), 2); // the list handled the click too
    // Calling the handler for row 0 of the format column reuses the open chooser and sets param1
    // to 0 instead of making a second chooser.
    QCOMPARE(
        rig.main->methods().call(QStringLiteral("lb_output_CellClick"), &outputs, {0, 2, 5, 5}),
        QVariant(false));
    QCOMPARE(rig.editors->names.existingChooser(), chooser);
    QCOMPARE(chooser->param1, 0);
    // Opening the chooser sends nothing to the unit.
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // Input names go as one 0x02 block of up to 48 bytes, the rest with 0x0E,
  // cut wherever byte 48 falls.
  void inputNames_data() {
    QTest::addColumn<int>("inputs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("sent");
    const QStringList seven{"Input01", "Input02", "Input03", "Input04",
                            "Input05", "Input06", "Input07", "Input08"};
    // With inputlen 6, only six names go out, all in the 0x02 block.
    QTest::newRow("six of seven") << 6 << seven
                                  << QByteArrayList{
                                         frame7d(0x02, block({"Input01", "Input02", "Input03",
                                                              "Input04", "Input05", "Input06"}))};
    // With inputlen 8, the two names past the 0x02 block go in a second 0x0E block.
    QTest::newRow("eight of seven")
        << 8 << seven
        << QByteArrayList{frame7d(0x02, block({"Input01", "Input02", "Input03", "Input04",
                                               "Input05", "Input06"})),
                          frame7d(0x0E, block({"Input07", "Input08"}))};
    // Eight names in 50 bytes: the eighth is cut after its third character.
    const QStringList fifty{"Inpt01", "Inpt02", "Inpt03", "Inpt04",
                            "Inpt05", "Inpt06", "ab",     "wxyz"};
    // Six 7-byte names and "ab\0" fill 45 bytes, so three bytes of "wxyz" reach byte 48 and the
    // 0x0E block carries "z\0".
    QTest::newRow("cut inside a name")
        << 8 << fifty
        << QByteArrayList{frame7d(0x02, block({"Inpt01", "Inpt02", "Inpt03", "Inpt04", "Inpt05",
                                               "Inpt06", "ab"}) +
                                            "wxy"),
                          frame7d(0x0E, QByteArray("z\0", 2))};
  }
  void inputNames() {
    QFETCH(int, inputs);
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, sent);
    EditorsRig rig;
    // inputlen sets how many input rows are sent.
    rig.main->inputlen = inputs;
    for (int r = 0; r < 8; ++r) rig.list("lb_input").setCell(r, 1, names[r]);
    rig.editors->names.send_input_names();
    QCOMPARE(rig.traffic.sent, sent);
    // The label of the last send depends on whether a second block was needed.
    QCOMPARE(rig.traffic.labels.last(), sent.size() == 2 ? "InputNames2" : "Input Names");
  }
};
KZM1_TEST(NamesEditorTest)
#include "names_editor_test.moc"
