// Reading set-up files: small files, each loaded from a temporary folder into
// a fresh window, and what they leave there. Files refused before they are
// read (too large, a pipe) or applied (too many sections of a kind, too many
// lines in a section), fields cut to their length, line ends and encodings,
// headers and sections, names lists with exactly the rows they keep and the
// name messages sent from them, arrays and the values the unit must not
// receive, the cue routing, the key sections in both layouts, the unit type
// line and the Ravon options.

#include "editors/key_function_lists.h"
#include "editors_fixture.h"
#include "form/check_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/qzkey.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace kzm1;
using namespace kzm1test;

namespace {

using Check = std::function<void(EditorsRig&)>;

// Describes one row of the files() table. The file is written to a temporary folder and loaded
// into a fresh rig. `check` then inspects the rig, and the boxes shown are compared with
// `messages` in order.
struct ReaderCase {
  // The name is the row name given to QTest, so it must be unique within cases().
  const char* name;
  QByteArray file;
  // Runs after the load and the no-send check, and before the messages are compared.
  Check check;
  // Runs after files() has set its 9 fills and routing, and before the sends are cleared. Set-up
  // done here can override those defaults without its own traffic counting against the load.
  Check before = [](EditorsRig&) {};
  // The boxes the case shows ("%1": the file's path); a file refused shows
  // its own and is not loaded.
  QStringList messages = {};
  // The value Fileload1 must return. A refused file returns false and leaves every earlier value
  // in place.
  bool loads = true;
  bool fifo = false; // a named pipe in place of the file
};

// A file of exactly `size` bytes: `head`, then empty lines.
QByteArray padded(const QByteArray& head, qsizetype size) {
  // Callers pass a size at least as large as `head`. For example, the 27-byte kOuterHead padded to
  // 30 gets three trailing newlines, so only the byte count changes, not what is read.
  return head + QByteArray(size - head.size(), '\n');
}

// `count` names lines "<label>n TAB <name>n".
QByteArray namesLines(const char* label, const char* name, int count) {
  // For example, namesLines("C", "out", 2) yields "C0\tout0\nC1\tout1\n", so each row's first two
  // cells differ by index.
  QByteArray lines;
  for (int n = 0; n < count; ++n)
    lines += label + QByteArray::number(n) + '\t' + name + QByteArray::number(n) + '\n';
  return lines;
}

// The message sent with `command`, empty when there was none.
QByteArray sentWith(const EditorsRig& rig, uint8_t command) {
  // Byte 3 of each recorded message is compared with `command`, and the first match in send order
  // is returned. Later messages with the same command are not seen.
  for (const QByteArray& m : rig.traffic.sent)
    if (uint8_t(m.at(3)) == command) return m;
  return {};
}

// Holds one Qin row and two Mute values. Refused cases check that the list still shows "Q1in" and
// that the 9 fill is still there. The accepted 1 MiB case checks "A", "B" and "0102090909".
const QByteArray kOuterHead = "[Qin Names]\nA\tB\n[Mute]\n1\t2\n";

// Reads every column of row `r`, so the comparisons cover the whole row rather than its first
// cell.
QStringList row(const EditorsRig& rig, const char* list, int r) {
  QStringList cells;
  const qzlistbox& l = rig.list(list);
  for (int c = 0; c < l.columnCount(); ++c) cells << l.cell(r, c);
  return cells;
}

// Copies the fixed array byte for byte, so it can be compared with hex(...) strings.
template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N>& a) {
  return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}

// Fills the user key lists, which key names are looked up in. Without this, name lines find
// nothing to match.
void demoLists(EditorsRig& rig) { rig.editors->userKeys.loaddemouser(); }

// Entry `n` of the demo list, whose position is the function number a selector takes.
const QByteArray& demo(int n) { return keylists::demo()[n]; }

// A key section in one line per selector: selector k names demo function
// k + 1 (bank B: k + 2); the fixed lists of 14 to 17 their entry 1.
QByteArray keyLines(int count) {
  QByteArray lines;
  // Example: k = 0 gives demo(1) TAB demo(2); k = 9 gives demo(10) alone; k = 14 gives user12
  // entry 1; k = 15 gives knob entry 1. Every fixed selector therefore expects function 1.
  for (int k = 0; k < count; ++k) {
    if (k == 15)
      lines += keylists::knob()[1];
    else if (k >= 14)
      lines += keylists::user12()[1];
    else
      lines += demo(k + 1) + (k < 8 ? '\t' + demo(k + 2) : QByteArray());
    lines += '\n';
  }
  return lines;
}

// `count` "[KZM-1]" sections, their headers in either letter case: section n
// has the type n modulo 4 and the version "v<n>".
QByteArray typeSections(int count) {
  // Example with count 3: "[KZM-1]\n0\t-1\tv0\n[kzm-1]\r\n1\t-1\tv1\n[KZM-1]\n2\t-1\tv2\n". Odd
  // sections also test a CRLF header in lower case.
  QByteArray sections;
  for (int n = 0; n < count; ++n)
    sections += (n % 2 ? "[kzm-1]\r\n" : "[KZM-1]\n") + QByteArray::number(n % 4) + "\t-1\tv" +
                QByteArray::number(n) + '\n';
  return sections;
}

// One million bytes. With the rest of its file this stays under the size limit, so the cut to 255
// is what is tested, not the refusal.
const QByteArray kLongCell(1000 * 1000, 'N');

// A "[GPO-3]" section of `count` lines, the last "Last": an empty first line
// and one right after "[KZM2]" are taken, so they count; the empty lines
// after "G" lines are skipped, so they do not.
QByteArray gpo3Lines(int count) {
  // Needs count >= 3. For count = 64 the lines are 1 empty + 61 "G" + 1 empty after "[KZM2]" +
  // "Last" = 64; the empty lines after each "G" add nothing.
  return "[gpo-3]\n\n" + QByteArray("G\n\n\n").repeated(count - 3) + "[KZM2]\n\nLast\n";
}

// Bank A function of selector `k`; func2 below is bank B.
int func1(const EditorsRig& rig, int k) { return rig.get<qzpopup>("puser", k)->func1; }
int func2(const EditorsRig& rig, int k) { return rig.get<qzpopup>("puser", k)->func2; }

// Built once on first use. files_data and files both index this same vector, so a row's position
// is its identity between the two slots.
const std::vector<ReaderCase>& cases() {
  static const std::vector<ReaderCase> list{
      {"line ends and byte-order mark", "\xEF\xBB\xBF[GPO-3]\r\nLight\r[KZM-1 unitname]\nUnit\r\n",
       [](EditorsRig& rig) {
         // A leading UTF-8 byte-order mark is skipped. Lines ending in CRLF or a bare CR split
         // just as LF does.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Light"));
         QCOMPARE(rig.get<TextField>("TF_name")->text(), QStringLiteral("Unit"));
       }},
      {"Latin-1 lines and UTF-8 lines",
       "[GPO-3]\nL\xe9"
       "ft\n[KZM-1 unitname]\nL\xc3\xa9"
       "ft \xe2\x82\xac\n",
       [](EditorsRig& rig) {
         // A line that is not valid UTF-8 is read as Latin-1 (0xE9 gives é). A valid UTF-8 line
         // keeps é and the euro sign.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("L\u00e9ft"));
         QCOMPARE(rig.get<TextField>("TF_name")->text(), QStringLiteral("L\u00e9ft \u20ac"));
       }},
      {"headers without letter case; unknown headers and stray lines count for nothing",
       "stray\n[gpo-3]\nA\n[GPO-3] \nB\n[Qin Names]\nx\ty\n",
       [](EditorsRig& rig) {
         // Only the first GPO-3 header counts, because "[GPO-3] " with a trailing blank is not
         // that header. Its "B" is therefore never applied.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("A"));
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"x", "y"}));
       }},
      {"empty lines count for nothing", "[Qin Names]\n\nA\tB\n\n\r\nC\tD\n\n",
       [](EditorsRig& rig) {
         // Three rows remain, so the empty and CR-only lines added none. Row 1 is "C", "D", not an
         // empty row.
         QCOMPARE(rig.list("lb_qin").listCount(), 3);
         QCOMPARE(row(rig, "lb_qin", 1), QStringList({"C", "D"}));
       }},
      {"a names row starting with [ ends its section", "[Qin Names]\nA\tB\n[x\ty\nC\tD\n",
       [](EditorsRig& rig) {
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"A", "B"}));
         // Row 1 keeps its default, which shows "C\tD" after "[x" was not taken into the Qin list.
         QCOMPARE(row(rig, "lb_qin", 1), QStringList({"Q2in", "Q2 I/P"}));
       }},
      {"lines after [KZM2] go on with the section before", "[Qin Names]\nA\tB\n[kzm2]\nC\tD\n",
       [](EditorsRig& rig) {
         QCOMPARE(row(rig, "lb_qin", 1), QStringList({"C", "D"}));
       }},
      {"short names sections keep the rows the sends and the unit type address",
       "[Speaker Names]\nA\tB\tC\n[Input Names]\nI\tJ\n[Output Names]\nO\tP\tQ\tR\n[Qin Names]\n",
       [](EditorsRig& rig) {
         // The speaker list keeps its eight rows: row 0 is taken from the file, and row 7 keeps
         // its default.
         QCOMPARE(rig.list("lb_names").listCount(), 8);
         QCOMPARE(row(rig, "lb_names", 0), QStringList({"A", "B", "C"}));
         QCOMPARE(row(rig, "lb_names", 7), QStringList({"LFE", "LFE", "LFE"}));
         QCOMPARE(rig.list("lb_input").listCount(), 8);
         QCOMPARE(row(rig, "lb_input", 0), QStringList({"I", "J"}));
         // Only input row 0 is in the file. Rows 1 to 7 keep their defaults, and row 7's second
         // cell is empty.
         QCOMPARE(row(rig, "lb_input", 1), QStringList({"Alt I/P", "Alt in"}));
         QCOMPARE(row(rig, "lb_input", 7), QStringList({"I/P 8", ""}));
         QCOMPARE(rig.list("lb_output").listCount(), 3);
         // The three output rows come from defaults, so row 2, column 3 shows the default "2".
         QCOMPARE(rig.list("lb_output").cell(2, 3), QStringLiteral("2"));
         QCOMPARE(row(rig, "lb_qin", 2), QStringList({"Q3in", "Q3 I/P"}));
         // With eight inputs, sending names must find every row it needs, so no box appears.
         rig.editors->names.Sendnames(); // every row it sends is there
         QCOMPARE(rig.dialogs->messages, QStringList());
       },
       [](EditorsRig& rig) { rig.main->Setvorta1(1); }}, // eight inputs
      {"an empty line right after [GPO-3] or [KZM-1 unitname] empties the name",
       "[GPO-3]\n\n[KZM-1 unitname]\r\n\r\n",
       [](EditorsRig& rig) {
         // Both names become empty because the empty line comes directly after its header.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QString());
         QCOMPARE(rig.get<TextField>("TF_name")->text(), QString());
       }},
      {"an empty line after a GPO-3 or unit name leaves it; a later name wins",
       "[GPO-3]\nLight\n\n[KZM-1 unitname]\n\nUnit\n\n",
       [](EditorsRig& rig) {
         // Each later empty line is skipped, so "Light" and "Unit" survive.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Light"));
         QCOMPARE(rig.get<TextField>("TF_name")->text(), QStringLiteral("Unit"));
       }},
      {"array values", "[Mute]\n1\t\t300\t-3\t1.5\n[Gain]\n7\n",
       [](EditorsRig& rig) {
         // The five Mute elements become 1, 0 for the empty cell, 0x2C for 300, and 0 for -3 and
         // 1.5. Gain takes only element 0, so elements 1 and 2 keep the 9 fill.
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("01002c0000"));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvigain).left(3), hex("070909"));
       }},
      {"a second array line starts again at element 0", "[Mute]\n1\t2\t3\n4\n",
       [](EditorsRig& rig) { QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0402030909")); }},
      {"values past the array are dropped and the load goes on",
       "[Mute]\n1\t2\t3\t4\t5\t6\t7\n[GPO-3]\nAfter\n",
       [](EditorsRig& rig) {
         // Mute has five elements, so 6 and 7 are dropped. The "[GPO-3]" that follows is still
         // applied.
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0102030405"));
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("After"));
       }},
      {"values above 127 stay out of the arrays sent as they are",
       "[Mute]\n200\t5\n[AutoSetup]\n200\t5\n[Main Trim]\n128\t127\n",
       [](EditorsRig& rig) {
         // 200 leaves Mute element 0 at its 9 fill. AutoSetup takes 200 as 0xC8. Main Trim keeps 9
         // for 128 and takes 127.
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute).left(2), hex("0905"));
         QCOMPARE(bytesOf(rig.link.midi7e.autosetup).left(2), hex("c805"));
         QCOMPARE(bytesOf(rig.link.midi7d.maintrim).left(2), hex("097f"));
       }},
      {"cue routing of six values", "[cueroute]\n1\t2\t3\t4\t5\t-6\t\n",
       [](EditorsRig& rig) { QCOMPARE(rig.main->cueroute, hex("010203040500")); }},
      {"cue routing of five, seven or too large values is not taken",
       "[cueroute]\n1\t2\t3\t4\t5\t\n1\t2\t3\t4\t5\t6\t7\t\n1\t2\t3\t4\t5\t128\t\n",
       [](EditorsRig& rig) { QCOMPARE(rig.main->cueroute, hex("aabbccddeeff")); }},
      {"[Lumex] TRUE ticks the box", "[Lumex]\nTRUE\n",
       [](EditorsRig& rig) {
         // Ticking Lumex also grows the speaker list from 8 to 16 rows.
         QVERIFY(rig.get<CheckBox>("lumex")->value());
         QCOMPARE(rig.list("lb_names").listCount(), 16);
       }},
      {"[Lumex] other text clears the box", "[Lumex]\nyes\n",
       [](EditorsRig& rig) {
         // The before-step ticks the box first, so this shows that "yes" clears it and the list
         // shrinks back to 8 rows.
         QVERIFY(!rig.get<CheckBox>("lumex")->value());
         QCOMPARE(rig.list("lb_names").listCount(), 8);
       },
       [](EditorsRig& rig) { rig.get<CheckBox>("lumex")->setValue(true); }},
      {"unit type line", "[KZM-1]\n2\t-1\t7\tWhatever\n",
       [](EditorsRig& rig) {
         // Type 2 is stored in the settings as well, and the key caption follows it. The third
         // field becomes the version label, and "Whatever" leaves no trace checked here.
         QCOMPARE(rig.main->vortaflag, 2);
         QCOMPARE(rig.main->kzm1type, -1);
         QCOMPARE(config::getint("vortaflag"), 2);
         QCOMPARE(rig.get<qzkey>("kvorta")->caption, QStringLiteral("Zoltav"));
         QCOMPARE(rig.get<Label>("tkbdversion")->text(), QStringLiteral("7"));
       }},
      {"unit type numbers stop at their range", "[KZM-1]\n99999999999\t-99999999999\n",
       [](EditorsRig& rig) {
         // Out-of-range numbers stop at the int32 limits instead of wrapping. With no third field
         // the version label is empty.
         QCOMPARE(rig.main->vortaflag, std::numeric_limits<int32_t>::max());
         QCOMPARE(rig.main->kzm1type, std::numeric_limits<int32_t>::min());
         QCOMPARE(rig.get<Label>("tkbdversion")->text(), QString());
         // Stepping from int32 max gives 0, not an overflowed value.
         rig.editors->userKeys.kvorta_action(); // the next type after it
         QCOMPARE(rig.main->vortaflag, 0);
       }},
      {"key names, one line per selector", "[KZM2]\n[KZM-1 Keynames]\n" + keyLines(18),
       [](EditorsRig& rig) {
         // Bank A of selectors 0 to 13 takes function k + 1. Bank B takes k + 2 only for 0 to 7,
         // and selector 8 has no bank B.
         for (int k = 0; k < 14; ++k) QCOMPARE(func1(rig, k), k + 1);
         for (int k = 0; k < 8; ++k) QCOMPARE(func2(rig, k), k + 2);
         QCOMPARE(func2(rig, 8), 0);
         for (int k = 14; k < 18; ++k) QCOMPARE(func1(rig, k), 1);
         // Selector 3 shows 4, its bank A function, so the bank in view was redrawn.
         QCOMPARE(rig.get<qzpopup>("puser", 3)->listIndex(), 4); // shown
       },
       demoLists},
      {"key names in the older layout skip the selectors 8 and 9",
       "[KZM-1 Keynames]\n" + keyLines(16),
       [](EditorsRig& rig) {
         for (int k = 0; k < 8; ++k) QCOMPARE(func1(rig, k), k + 1);
         // The before-step set selectors 8 and 9 to 33, so keeping 33 proves the older layout
         // skips them.
         QCOMPARE(func1(rig, 8), 33);
         QCOMPARE(func1(rig, 9), 33);
         // Lines 9 to 16 go to the selectors 10 to 17.
         QCOMPARE(func1(rig, 10), 9);
         QCOMPARE(func1(rig, 13), 12);
         QCOMPARE(func1(rig, 16), 1); // line 15: "Cues Pg"
       },
       [](EditorsRig& rig) {
         demoLists(rig);
         rig.get<qzpopup>("puser", 8)->func1 = 33;
         rig.get<qzpopup>("puser", 9)->func1 = 33;
       }},
      {"key lines past the last selector are ignored; the bank is shown",
       "[KZM2]\n[KZM-1 Keynames]\n" + keyLines(18) + "Off\nOff\n[GPO-3]\nAfter\n",
       [](EditorsRig& rig) {
         // Selector 17 keeps 1 from its own line, so the two extra "Off" lines were dropped.
         // "[GPO-3]" after them is still applied.
         QCOMPARE(func1(rig, 17), 1);
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("After"));
         QCOMPARE(func1(rig, 0), 1);
       },
       demoLists},
      {"a lone TAB is a key line that leaves its selector",
       "[KZM2]\n[KZM-1 "
       "Keynames]\n\t\nSum\tSum\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\nSum\nCues Pg\n",
       [](EditorsRig& rig) {
         // Selector 0 keeps 23 because its line is a lone TAB. Selectors 2 to 12 likewise keep
         // theirs. "Sum" then lands on selector 13 and "Cues Pg" on 14.
         QCOMPARE(func1(rig, 0), 23); // its start default
         QCOMPARE(func1(rig, 1), 7);
         QCOMPARE(func2(rig, 1), 7);
         QCOMPARE(func1(rig, 13), 7);
         QCOMPARE(func1(rig, 14), 1);
       },
       demoLists},
      {"numeric keys", "[KZM-1 Keys]\n5\t7\n101\t1\n-1\t3\n4\n",
       [](EditorsRig& rig) {
         QCOMPARE(func1(rig, 0), 5);
         QCOMPARE(func2(rig, 0), 7);
         // 101 leaves both banks of selector 1 at 28. "-1\t3" still sets selector 2 to 0 and 3,
         // and the one-field line "4" sets bank B to 0.
         QCOMPARE(func1(rig, 1), 28); // outside 0 to 100: as it was
         QCOMPARE(func2(rig, 1), 28);
         QCOMPARE(func1(rig, 2), 0);
         QCOMPARE(func2(rig, 2), 3);
         QCOMPARE(func1(rig, 3), 4);
         QCOMPARE(func2(rig, 3), 0);
         QCOMPARE(rig.get<qzpopup>("puser", 0)->listIndex(), 5);
       },
       demoLists},
      {"a file over 1 MiB is refused before it is read",
       padded(kOuterHead, kSetupFileLimit + 1),
       [](EditorsRig& rig) {
         // One byte over the limit: nothing from kOuterHead reaches the window.
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"Q1in", "Q1 I/P"}));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0909090909"));
       },
       [](EditorsRig&) {},
       {"File not read: %1 (larger than 1 MiB)"},
       false},
      {"a file of 1 MiB is read", padded(kOuterHead, kSetupFileLimit),
       [](EditorsRig& rig) {
         // Exactly at the limit the file is read, and the Mute values appear as "0102090909".
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"A", "B"}));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0102090909"));
       }},
      {"16 unit type sections are applied in file order; a header with a blank is none of them",
       typeSections(16) + "[KZM-1] \n0\t-1\tlast\n",
       [](EditorsRig& rig) {
         // The sixteenth section (n = 15) has type 3 and version "v15". That gives the "Ravon"
         // caption, which shows the blank-headed section's "0" was not applied.
         QCOMPARE(rig.main->vortaflag, 3);
         QCOMPARE(config::getint("vortaflag"), 3);
         QCOMPARE(rig.get<qzkey>("kvorta")->caption, QStringLiteral("Ravon"));
         QCOMPARE(rig.get<Label>("tkbdversion")->text(), QStringLiteral("v15"));
       }},
      {"17 unit type sections are refused whole",
       kOuterHead + typeSections(17),
       [](EditorsRig& rig) {
         // The before-step sets type 2. A seventeenth section makes the whole file be refused, so
         // type 2, the Qin defaults and the 9 fill all stay.
         QCOMPARE(rig.main->vortaflag, 2);
         QCOMPARE(config::getint("vortaflag"), 2);
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"Q1in", "Q1 I/P"}));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0909090909"));
       },
       [](EditorsRig& rig) { rig.main->Setvorta1(2); },
       {"File not read: %1 (too many [KZM-1] sections)"},
       false},
      {"a section kind 16 times loads; [Speaker Names] and [Input Names] are kinds apart",
       QByteArray("[Speaker Names]\nA\tB\tC\n[Input Names]\nI\tJ\n").repeated(16),
       [](EditorsRig& rig) {
         // Sixteen of each kind load, because each header kind is counted separately.
         QCOMPARE(row(rig, "lb_names", 0), QStringList({"A", "B", "C"}));
         QCOMPARE(row(rig, "lb_input", 0), QStringList({"I", "J"}));
       }},
      {"a section kind 17 times is refused whole, its header named as written",
       kOuterHead + QByteArray("[lumex]\ntrue\n").repeated(17),
       [](EditorsRig& rig) {
         // Seventeen Lumex sections refuse even the kOuterHead lines placed before them.
         QVERIFY(!rig.get<CheckBox>("lumex")->value());
         QCOMPARE(rig.list("lb_names").listCount(), 8);
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"Q1in", "Q1 I/P"}));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0909090909"));
       },
       [](EditorsRig&) {},
       {"File not read: %1 (too many [Lumex] sections)"},
       false},
      {"a section of 64 lines loads", gpo3Lines(64),
       [](EditorsRig& rig) {
         // A count of 64 is accepted, and the section's last line "Last" becomes the name.
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Last"));
       }},
      {"a section of 65 lines is refused whole",
       kOuterHead + gpo3Lines(65),
       [](EditorsRig& rig) {
         // The GPO-3 field keeps its default "GPO-3".
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("GPO-3"));
         QCOMPARE(row(rig, "lb_qin", 0), QStringList({"Q1in", "Q1 I/P"}));
         QCOMPARE(bytesOf(rig.link.midi7d.dorvimute), hex("0909090909"));
       },
       [](EditorsRig&) {},
       {"File not read: %1 (too many lines in [GPO-3])"},
       false},
      {"fields are cut at 255 characters, a surrogate pair whole, and saved and loaded so",
       "[Qin Names]\nQ1in\t" + kLongCell + "\n[KZM-1]\n0\t-1\t" + QByteArray(300, 'V') +
           "\n[GPO-3]\n" + QByteArray(254, 'G') + "\xf0\x9f\x98\x80\n[KZM-1 unitname]\n" +
           QByteArray(300, 'U') + '\n',
       [](EditorsRig& rig) {
         // One million "N" become 255 characters, and 300 "V" and 300 "U" become 255 each. 254 "G"
         // plus an emoji would need 256 UTF-16 units, so the pair is dropped whole and 254 remain.
         QCOMPARE(rig.list("lb_qin").cell(0, 1), QString(255, u'N'));
         QCOMPARE(rig.get<Label>("tkbdversion")->text(), QString(255, u'V'));
         QCOMPARE(rig.get<TextField>("GPO3")->text(), QString(254, u'G'));
         QCOMPARE(rig.get<TextField>("TF_name")->text(), QString(255, u'U'));
         QTemporaryDir dir;
         const QString saved = dir.filePath("saved.qzt");
         // Saving and reloading the cut cell restores 255 "N" over the "x", so a saved file reads
         // back unchanged.
         QVERIFY(rig.editors->setupFile.User2file1(saved));
         rig.list("lb_qin").setCell(0, 1, "x");
         QVERIFY(rig.editors->setupFile.Fileload1(saved));
         QCOMPARE(rig.list("lb_qin").cell(0, 1), QString(255, u'N'));
       }},
      {"a pipe is refused before it is opened",
       "",
       [](EditorsRig&) {},
       [](EditorsRig&) {},
       {"File not read: %1 (not a regular file)"},
       false,
       true},
      {"long cue sections keep five outputs and three inputs, and send them",
       "[Cue Names]\n" + namesLines("C", "out", 64) + "[Qin Names]\n" + namesLines("Q", "in", 64),
       [](EditorsRig& rig) {
         // With type 0, 64 cue rows keep five outputs and 64 Qin rows keep three. Names message
         // 0x09 carries column 1 of the cues, and 0x0C carries column 1 of the Qin rows.
         QCOMPARE(rig.column("lb_cues", 1), QStringList({"out0", "out1", "out2", "out3", "out4"}));
         QCOMPARE(rig.column("lb_qin", 0), QStringList({"Q0", "Q1", "Q2"}));
         rig.editors->Sendnames();
         QCOMPARE(sentWith(rig, 0x09),
                  frame7d(0x09, nameBlock({"out0", "out1", "out2", "out3", "out4"})));
         QCOMPARE(sentWith(rig, 0x0C), frame7d(0x0C, nameBlock({"in0", "in1", "in2"})));
       },
       [](EditorsRig& rig) { rig.main->Setvorta1(0); }},
      {"short cue sections are filled up to four outputs and three inputs",
       "[Cue Names]\nA\ta\nB\tb\n[Qin Names]\nQ\tq\n",
       [](EditorsRig& rig) {
         // With type 1, two cue rows are filled to four with "Cue 2" and "H/P". Qin rows 2 and 3
         // keep their defaults, and those defaults are what 0x0C sends.
         QCOMPARE(rig.column("lb_cues", 0), QStringList({"A", "B", "Cue 2", "H/P"}));
         QCOMPARE(row(rig, "lb_qin", 2), QStringList({"Q3in", "Q3 I/P"}));
         rig.editors->Sendnames();
         QCOMPARE(sentWith(rig, 0x09), frame7d(0x09, nameBlock({"a", "b", "Cue 2", "H/P"})));
         QCOMPARE(sentWith(rig, 0x0C), frame7d(0x0C, nameBlock({"q", "Q2 I/P", "Q3 I/P"})));
       },
       [](EditorsRig& rig) { rig.main->Setvorta1(1); }},
      {"a unit name too long for its message is kept but not sent; the other names are",
       "[KZM-1 unitname]\n" + QByteArray(200, 'N') + "\n",
       [](EditorsRig& rig) {
         TextField& name = *rig.get<TextField>("TF_name");
         QCOMPARE(name.text(), QString(200, u'N'));
         rig.editors->Sendnames();
         // Seven messages go out, none with command 0x0D. The first "too long" box is raised here.
         QCOMPARE(rig.traffic.sent.size(), 7);
         QCOMPARE(sentWith(rig, 0x0D), QByteArray());
         QVERIFY(!sentWith(rig, 0x0C).isEmpty());
         // The longest name that is sent fills a 128-byte message.
         name.setText(QString(123, u'N'));
         // At 123 characters the button raises the second box and sends nothing. At 122 characters
         // the 0x0D message is exactly 128 bytes.
         rig.editors->names.BevelButton12_Action();
         QCOMPARE(sentWith(rig, 0x0D), QByteArray());
         name.setText(QString(122, u'N'));
         rig.editors->names.BevelButton12_Action();
         QCOMPARE(sentWith(rig, 0x0D).size(), 128);
       },
       [](EditorsRig&) {},
       {"Network name too long (at most 122 characters): not sent",
        "Network name too long (at most 122 characters): not sent"}},
      {"an empty [ravon] line clears every box; an empty [cueroute] line keeps the routing",
       "[ravon]\n\n[cueroute]\n\n",
       [](EditorsRig& rig) {
         // "[ravon]" followed directly by an empty line clears all four boxes without lumexupdate
         // being left set. The empty "[cueroute]" line leaves the routing unchanged.
         for (const char* box : {"cb2x71", "cbnocenter", "cbnorear", "cbNoLFE"})
           QVERIFY(!rig.get<CheckBox>(box)->value());
         QVERIFY(!rig.main->lumexupdate);
         QCOMPARE(rig.main->cueroute, hex("aabbccddeeff"));
       },
       [](EditorsRig& rig) {
         for (const char* box : {"cb2x71", "cbnocenter", "cbnorear", "cbNoLFE"})
           rig.get<CheckBox>(box)->setValue(true);
       }},
      {"the Ravon words set each box; a later empty line leaves them", "[ravon]\nNoLFE 2x71\n\n",
       [](EditorsRig& rig) {
         // "NoLFE 2x71" ticks two boxes and clears the two the before-step ticked. The empty line
         // after it changes nothing.
         QVERIFY(rig.get<CheckBox>("cbNoLFE")->value());
         QVERIFY(rig.get<CheckBox>("cb2x71")->value());
         QVERIFY(!rig.get<CheckBox>("cbnocenter")->value());
         QVERIFY(!rig.get<CheckBox>("cbnorear")->value());
         QVERIFY(!rig.main->lumexupdate); // the boxes' senders muted for the line only
       },
       [](EditorsRig& rig) {
         rig.get<CheckBox>("cbnocenter")->setValue(true);
         rig.get<CheckBox>("cbnorear")->setValue(true);
       }},
  };
  return list;
}

// What the reader hands its sink, as text.
struct Recorder final : SetupFileSink {
  // Each call appends one line to `log`, so a test can compare the exact order and arguments the
  // reader delivered.
  void unitType(int32_t v, int32_t t, const QString& version) override {
    log << QStringLiteral("type %1 %2 %3").arg(v).arg(t).arg(version);
  }
  // Booleans go through arg(int), so the log shows 1 or 0.
  void lumex(bool c) override { log << QStringLiteral("lumex %1").arg(c); }
  void namesBegin(SetupList l) override { log << QStringLiteral("begin %1").arg(int(l)); }
  void namesLine(SetupList l, const QStringList& cells) override {
    log << QStringLiteral("line %1 %2").arg(int(l)).arg(cells.join(u'\t'));
  }
  void namesEnd(SetupList l) override { log << QStringLiteral("end %1").arg(int(l)); }
  void gpo3(const QString& n) override { log << "gpo3 " + n; }
  void unitName(const QString& n) override { log << "unit " + n; }
  void array(SetupArray a, const QList<int>& values) override {
    QStringList v;
    for (int x : values) v << QString::number(x);
    log << QStringLiteral("array %1 %2").arg(int(a)).arg(v.join(u' '));
  }
  void cueroute(const QByteArray& r) override {
    log << "cueroute " + QString::fromLatin1(r.toHex());
  }
  void keyNames(int32_t k, const QString& a, const QString& b) override {
    // Brackets around the names keep empty names visible in the log.
    log << QStringLiteral("keys %1 [%2] [%3]").arg(k).arg(a, b);
  }
  void keyFunctions(int32_t k, int32_t f1, int32_t f2) override {
    log << QStringLiteral("functions %1 %2 %3").arg(k).arg(f1).arg(f2);
  }
  void ravon(const RavonOptions& o) override {
    // The four flags are logged in the order noLfe, noCenter, noRear, twoInputs71, so "1001" means
    // NoLFE and 2x71.
    log << QStringLiteral("ravon %1%2%3%4")
               .arg(o.noLfe)
               .arg(o.noCenter)
               .arg(o.noRear)
               .arg(o.twoInputs71);
  }
  QStringList log;
};

} // namespace

// files() loads each table row through the window. walk() and emptyLines() call readSetupFile with
// a Recorder and check what it hands on.
class SetupFileReaderTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void files_data() {
    QTest::addColumn<int>("index");
    // Each row gets its case's index, so files() can look up the same entry in cases().
    for (size_t i = 0; i < cases().size(); ++i) QTest::newRow(cases()[i].name) << int(i);
  }
  void files() {
    QFETCH(int, index);
    const ReaderCase& c = cases()[size_t(index)];
    EditorsRig rig;
    // The 9 fill marks elements a file did not write, and the aabbccddeeff routing marks routing
    // it did not take.
    rig.link.midi7d.dorvimute.fill(9);
    rig.link.midi7d.dorvigain.fill(9);
    rig.link.midi7d.maintrim.fill(9);
    rig.main->cueroute = hex("aabbccddeeff");
    c.before(rig);
    // Cleared after the before-step, so the no-send check counts only the load's own traffic.
    rig.clearSends();
    QTemporaryDir dir;
    const QString path = dir.filePath("case.qzt");
    if (c.fifo) {
      // Opening a pipe for reading with no writer blocks, so this row can pass only if the loader
      // rejects the path before opening it.
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    QCOMPARE(rig.editors->setupFile.Fileload1(path), c.loads);
    // Checked before `check` runs, since some checks send names themselves.
    QCOMPARE(rig.traffic.sent.size(), 0); // a load sends nothing
    c.check(rig);
    QStringList messages;
    // "%1" becomes the temporary file's path. Messages without "%" are compared as written.
    for (const QString& m : c.messages) messages << (m.contains(u'%') ? m.arg(path) : m);
    QCOMPARE(rig.dialogs->messages, messages);
  }

  // The walk itself: the order of what it hands on, the unit type once (the
  // last of its lines), the key index, the Ravon words in any case and the
  // end of a names section at the file's end.
  void walk() {
    Recorder r;
    // Three lines follow "[KZM-1]", and only the last, " 3 \t-2", is handed on, trimmed and with
    // an empty version. "[Input Names]" ends with the file, without a final newline, and still
    // gets its end call.
    readSetupFile("[KZM-1]\n0\n1\n 3 \t-2\n[Ravon]\nNoLFE  2X71\n[KZM-1 Keys]\n1\t2\n"
                  "[Input Names]\na\tb",
                  r);
    QCOMPARE(r.log, QStringList({"type 3 -2 ", "ravon 1001", "functions 0 1 2", "begin 1",
                                 "line 1 a\tb", "end 1"}));
  }

  // Only the one-field sections and "[ravon]" (no option ticked) take an
  // empty line, and only right after their header ("[KZM2]" is a header too).
  void emptyLines() {
    Recorder r;
    // The second empty line after "[GPO-3]" adds nothing. "[KZM2]" counts as the header right
    // before the unit name's empty line. "[Qin Names]" gets begin and end with no line, "[ravon]"
    // reports once, and the empty lines under "[cueroute]", "[KZM-1 Keynames]" and "[KZM-1]"
    // report nothing.
    readSetupFile("[GPO-3]\n\n\n[KZM-1 unitname]\n[KZM2]\n\n[Qin Names]\n\n[ravon]\n\n\n"
                  "[cueroute]\n\n[KZM-1 Keynames]\n\n[KZM-1]\n\n",
                  r);
    QCOMPARE(r.log, QStringList({"gpo3 ", "unit ", "begin 4", "end 4", "ravon 0000"}));
  }
};
KZM1_TEST(SetupFileReaderTest)
#include "setup_file_reader_test.moc"
