// The program end to end on the simulated unit, with the real editors:
// start-up with remembered ports, the full read of the unit's set-up tick by
// tick into the unit image, its failures and "Skip", the arming by page
// switches, and the upload back to the unit with its pacing. What the read
// leaves on the pages is checked with the editors (full_read_test).

#include "editors/qzpopup.h"
#include "foundation/error_policy.h"
#include "shell_rig.h"
#include "support/test_registry.h"
#include "support/unit_image.h"

#include <QPushButton>
#include <QTest>

using namespace kzm1test;
using kzm1::Main;

namespace {

// The read's steps that show a text, in order, with what each sends (the
// key-function names are fetched one by one after step 5).
struct Step {
  int32_t step;
  const char* text;
  const char* sends; // nullptr: nothing
};
const Step kRead[] = {
    {2, "Checking KZM-1 Version", "7D 18"},
    {4, "Version OK", nullptr},
    {5, "Loading User Keys", "7D 34 00"},
    {7, "Loading User Key Values", "7D 14"},
    {9, "Loading Speaker Names 1-8", "7D 10"},
    {11, "Loading Speaker Names 9-16", "7D 17"},
    {13, "Loading Meter Names", "7D 11"},
    {15, "Loading Input Names", "7D 12"},
    {17, "Loading Input Names 7 & 8", "7D 19"}, // 8 inputs only
    {19, "Loading Output Names", "7D 13"},
    {21, "Loading GPO3 Name", "7D 16"},
    {23, "Loading Cue Names", "7D 1B"},
    {25, "Loading Trims", "7D 1C"},
    {27, "Trims 9-16", "7D 28"},
    {29, "Loading NVRAM Config", "7D 1D"},
    {31, "nvramconfig2", "7D 29"},
    {33, "Loading Auto Setup", "7E 35"},
    {35, "Loading Dorvi Gain", "7D 1F"},
    {37, "Loading KZM-1 mutes", "7D 35"},
    {39, "Loading Cues Page", "7D 31"},
    {41, "Loading Cuein names", "7D 37"},
    {43, "Loading Configu", "7D 38"},
    {45, "Loading Speaker Names 17-24", "7D 2A"},
    {47, "Loading Speaker Names 25-32", "7D 2B"},
    {49, "Loading Alt Speak Names 1-8", "7D 3A"},
    {51, "Loading Alt Speak Names 9-16", "7D 3B"},
    {53, "Loading Alt Speak Names 17-24", "7D 3C"},
    {55, "Loading Alt Speak Names 25-32", "7D 3D"},
    {57, "Loading Mini Speak Names 1-8", "7D 3E"},
    {59, "Loading Mini Speak Names 9-16", "7D 3F"},
    {61, "Get Default Format", "7D 4B"},
    {63, "Get Default Format", "7D 4D"},
    {65, "Finish", "7D 1A 00"},
};

// The progress window as a trace: one "statenum text" entry whenever either
// changes while it is shown.
struct ProgressTrace {
  QStringList entries;
  void take(const kzm1::messw& w) {
    if (w.isHidden()) return;
    const QString e = w.statenum()->text() + QLatin1Char(' ') + w.processlable()->text();
    if (entries.isEmpty() || entries.last() != e) entries << e;
  }
};

// The window as the program makes it, on the simulated unit.
struct ProgramRig : ShellRig {
  explicit ProgramRig(std::optional<UnitSetup> setup = UnitSetup::sample())
      : ShellRig(std::move(setup)) {}
};

// Ticks until the load sequence is idle again (at most `limit` ticks).
int runRead(ProgramRig& rig, ProgressTrace* trace = nullptr, int limit = 200) {
  int ticks = 0;
  do {
    rig.tick();
    if (trace) trace->take(rig.messw());
  } while (rig.main->kstate != 0 && ++ticks < limit);
  return ticks;
}

} // namespace

class LoadSequenceTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Start-up with the unit's ports remembered: the link opens, the revisions
  // are asked for, and the first tick starts a full read that runs to its end.
  void fullRead() {
    ProgramRig rig;
    rig.open();
    Main& w = *rig.main;
    QVERIFY(w.fmidiok);
    QCOMPARE(w.kstate, 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("KZM-1v5 build-1"));
    // Once when the second port opens, once from the window's own check.
    QCOMPARE(rig.sent(), QStringList({"7E 11", "7E 11"}));
    QVERIFY(rig.messw().isHidden());

    ProgressTrace trace;
    const qsizetype before = rig.sentCount();
    runRead(rig, &trace);

    QStringList expectedSent, expectedTrace;
    for (const Step& s : kRead) {
      if (s.sends) expectedSent << QString::fromLatin1(s.sends);
      if (s.step == 5)
        for (int n = 1; n <= rig.unit->setup.keyFunctions.size(); ++n)
          expectedSent << QStringLiteral("7D 34 %1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
      expectedTrace << QStringLiteral("%1 %2").arg(s.step).arg(QString::fromLatin1(s.text));
    }
    QCOMPARE(rig.sent(before), expectedSent);
    QCOMPARE(trace.entries, expectedTrace);
    // The tick after "Finish" hides the window and the sequence is idle.
    QVERIFY(rig.messw().isHidden());
    QCOMPARE(w.kstate, 0);
    QCOMPARE(rig.text("lstate"), QStringLiteral("66"));
    QVERIFY(w.kstatedone);

    // The version answer: version, type (Vorta: 8 inputs), bank.
    const UnitSetup& s = rig.unit->setup;
    QCOMPARE(w.version, 5);
    QCOMPARE(w.kzm1type, 1);
    QCOMPARE(w.vortaflag, 1);
    QCOMPARE(w.inputlen, 8);
    QCOMPARE(w.bank, 1);
    QCOMPARE(rig.text("tkbdversion"), QStringLiteral("5"));
    QCOMPARE(w.tft_getKZMname(), QStringLiteral("Vorta"));
    QCOMPARE(kzm1::config::getint("vortaflag"), 1);
    QCOMPARE(rig.text("corerev"), QStringLiteral("Core 01.02 Build 00.1F HW 00.01"));
    QCOMPARE(rig.text("mainrev"), QStringLiteral("Main 02.03 Build 00.2A"));

    // The unit image.
    QCOMPARE(imageDiffers(*rig.link, s), QStringList());
    const kzm1::Midi7d& d = rig.link->midi7d;
    QCOMPARE(image(d.inputtrim, 0, 13), s.inputTrims.left(13));
    QCOMPARE(w.cueroute, s.cues);

    // The selectors took the version (0 to 15) and the type, and were filled
    // again at step 7; the read ended with the Auto and Cal pages.
    for (int i = 0; i < 18; ++i) {
      const auto* selector = w.find<kzm1::qzpopup>(QStringLiteral("puser"), i);
      QCOMPARE(selector->version, i < 16 ? 5 : 3);
      QCOMPARE(selector->vorta, 1);
    }
    const QStringList& calls = rig.editors.calls;
    QCOMPARE(calls.filter(QStringLiteral("Setlist")).size(), 2 * 18); // Open and step 7
    QCOMPARE(calls.mid(calls.size() - 2), QStringList({"init_automute", "updcalpage"}));
  }

  // A unit with six inputs: steps 17 and 18 pass without asking for inputs 7 and 8.
  void sixInputs() {
    UnitSetup setup = UnitSetup::sample();
    setup.type = 0;
    ProgramRig rig(setup);
    rig.open();
    ProgressTrace trace;
    const qsizetype before = rig.sentCount();
    runRead(rig, &trace);
    QVERIFY(!rig.sent(before).contains(QStringLiteral("7D 19")));
    const qsizetype at = trace.entries.indexOf(QStringLiteral("18 Loading Input Names"));
    QVERIFY(at > 0);
    QCOMPARE(trace.entries.mid(at, 3),
             QStringList(
                 {"18 Loading Input Names", "19 Loading Input Names", "19 Loading Output Names"}));
    QCOMPARE(rig.main->inputlen, 6);
  }

  void versionCheck_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer unit") << 6 << "Unknown version, please update this program";
    QTest::newRow("older unit") << 4 << "Incorrect version, please update the KZM-1 Firmware";
  }
  // A version the program does not know ends the read after its message.
  void versionCheck() {
    QFETCH(int, version);
    QFETCH(QString, message);
    UnitSetup setup = UnitSetup::sample();
    setup.version = uint8_t(version);
    ProgramRig rig(setup);
    rig.open();
    const qsizetype before = rig.sentCount();
    rig.tick(); // 1 -> 2
    rig.tick(); // 2: version request; the answer makes it 4
    rig.tick(); // 4: the check
    QCOMPARE(rig.dialogs->messages, QStringList{message});
    QCOMPARE(rig.main->kstate, 66);
    QCOMPARE(rig.messw().statenum()->text(), QStringLiteral("66"));
    QVERIFY(!rig.messw().isHidden());
    rig.tick();
    QVERIFY(rig.messw().isHidden());
    QCOMPARE(rig.main->kstate, 0);
    QCOMPARE(rig.sent(before), QStringList{"7D 18"});
    QVERIFY(!rig.main->kstatedone);
  }

  // A missing answer stalls the read at its even step; "Skip" moves it on to
  // the next request.
  void skip() {
    ProgramRig rig;
    rig.unit->setAnswer(0x1C, SimulatedUnit::Answer::Missing);
    rig.open();
    for (int i = 0; i < 100 && rig.main->kstate != 26; ++i) rig.tick();
    QCOMPARE(rig.main->kstate, 26);
    const qsizetype before = rig.sentCount();
    for (int i = 0; i < 30; ++i) rig.tick();
    QCOMPARE(rig.sentCount(), before); // waits without asking again
    QCOMPARE(rig.messw().statenum()->text(), QStringLiteral("26"));
    QCOMPARE(rig.messw().processlable()->text(), QStringLiteral("Loading Trims"));

    QTest::mouseClick(rig.messw().BevelButton1(), Qt::LeftButton);
    QCOMPARE(rig.main->kstate, 27);
    rig.tick();
    QCOMPARE(rig.sent(before), QStringList{"7D 28"});
    QCOMPARE(rig.messw().processlable()->text(), QStringLiteral("Trims 9-16"));
  }

  // Without MIDI ports the first page switch arms the sequence all the same;
  // it waits for the version answer until "Skip", whose check then fails.
  void noPorts() {
    ProgramRig rig(std::nullopt);
    rig.open();
    QVERIFY(!rig.main->fmidiok);
    QCOMPARE(rig.main->kstate, 0);
    rig.page(Main::kNames);
    rig.tick();
    rig.tick();
    QCOMPARE(rig.messw().processlable()->text(), QStringLiteral("Checking KZM-1 Version"));
    for (int i = 0; i < 5; ++i) rig.tick();
    QCOMPARE(rig.main->kstate, 3);
    rig.messw().BevelButton1_Action();
    rig.tick();
    QCOMPARE(rig.dialogs->messages,
             QStringList{"Incorrect version, please update the KZM-1 Firmware"});
  }

  void failingStep_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("requests"); // how often the step's request went out
    QTest::newRow("step 7, before its request") << "Setlist" << 7 << "7D 14" << 0;
    QTest::newRow("step 65, after its request") << "init_automute" << 65 << "7D 1A 00" << 1;
  }
  // A step whose editor call throws counts as done: one error box, the
  // sequence moves on as if the step had returned, and the rest of the tick
  // (here a Lumex countdown) still runs. A wait whose request never went out
  // ends with "Skip".
  void failingStep() {
    QFETCH(QString, call);
    QFETCH(int, step);
    QFETCH(QString, request);
    QFETCH(int, requests);
    ProgramRig rig;
    rig.open();
    // Ticks as the window's timer runs them: under the error policy.
    const auto tick = [&] {
      kzm1::guarded([&] { rig.main->Timer1_Action(); });
      rig.poll();
    };
    for (int i = 0; i < 200 && rig.main->kstate != step; ++i) tick();
    QCOMPARE(rig.main->kstate, step);
    const qsizetype before = rig.sentCount();
    rig.editors.failOnce = call;
    rig.link->midi7d.timer7d = 5; // no poll turn on the next tick
    rig.main->lumexdcmd = 1;
    tick();
    QVERIFY(rig.editors.failOnce.isEmpty());
    QCOMPARE(rig.dialogs->messages, QStringList{kzm1::kOutOfBoundsMessage});
    QCOMPARE(rig.editors.calls.last(), QStringLiteral("Cmd2lumex"));
    QCOMPARE(rig.main->kstate, step + 1);

    for (int i = 0; i < 30 && rig.main->kstate != 0; ++i) tick();
    QCOMPARE(rig.dialogs->messages.size(), 1);
    QCOMPARE(rig.sent(before).count(request), requests);
    if (step == 7) {
      QCOMPARE(rig.main->kstate, 8); // waits for an answer to a request never sent
      rig.messw().BevelButton1_Action();
      const qsizetype skipped = rig.sentCount();
      tick();
      QCOMPARE(rig.sent(skipped), QStringList{"7D 10"});
    } else {
      QCOMPARE(rig.main->kstate, 0); // the read ended
      QVERIFY(rig.messw().isHidden());
    }
  }

  // Once a read has passed its user-key step, an armed sequence ends at once
  // without a request (1 -> 66 -> 0); the read buttons' 2 still reads.
  void armedAfterRead() {
    ProgramRig rig;
    rig.open();
    runRead(rig);
    const qsizetype before = rig.sentCount();
    rig.page(Main::kHelp);
    QCOMPARE(rig.main->kstate, 1);
    rig.tick();
    QCOMPARE(rig.main->kstate, 66);
    rig.tick();
    QCOMPARE(rig.main->kstate, 0);
    QCOMPARE(rig.sentCount(), before);
    QVERIFY(rig.messw().isHidden());

    rig.main->kstate = 2;
    rig.tick();
    QCOMPARE(rig.sent(before), QStringList{"7D 18"});
  }

  // A step counter pushed past the last step (an answer or "Skip" just after
  // it was set) ends the read like the last step.
  void pastTheLastStep() {
    ProgramRig rig;
    rig.open();
    rig.tick();
    rig.tick();
    QVERIFY(!rig.messw().isHidden());
    rig.main->kstate = 67;
    rig.tick();
    QCOMPARE(rig.main->kstate, 0);
    QVERIFY(rig.messw().isHidden());
  }

  // The read and the upload share the progress window: neither's end hides
  // it from the other, and a read never asks twice because of it.
  void readAndUploadShareTheWindow() {
    ProgramRig rig;
    rig.unit->setAnswer(0x1C, SimulatedUnit::Answer::Missing);
    rig.open();
    for (int i = 0; i < 100 && rig.main->kstate != 26; ++i) rig.tick();
    kzm1::Midi7d& d = rig.link->midi7d;
    d.sendflag = 12; // the upload's last step, then its end
    d.timer7d = 0;
    const qsizetype before = rig.sentCount();
    for (int i = 0; i < 10; ++i) rig.tick();
    QCOMPARE(d.sendflag, 0);
    QVERIFY(!rig.messw().isHidden());
    QCOMPARE(rig.sentCount(), before); // no trims (not sent from the Connect page), no repeats
    QCOMPARE(rig.main->kstate, 26);

    // The read ends while an upload runs: the window stays for the upload.
    rig.unit->setAnswer(0x1C, SimulatedUnit::Answer::Normal);
    rig.messw().BevelButton1_Action();
    d.sendflag = 2;
    rig.page(Main::kMeters); // the upload waits there
    for (int i = 0; i < 200 && rig.main->kstate != 0; ++i) rig.tick();
    QCOMPARE(rig.main->kstate, 0);
    QCOMPARE(d.sendflag, 2);
    QVERIFY(!rig.messw().isHidden());
    rig.page(Main::kConnect);
    for (int i = 0; i < 100 && d.sendflag != 0; ++i) rig.tick();
    QCOMPARE(d.sendflag, 0);
    QVERIFY(rig.messw().isHidden());
  }

  // The upload of the unit image: one step every second tick, paused while
  // the Meters or the Ravon page is in view, then the progress window hides.
  void upload() {
    ProgramRig rig;
    rig.open();
    runRead(rig);
    rig.page(Main::kNames); // sends the trims too
    rig.tick();
    rig.tick();
    kzm1::Midi7d& d = rig.link->midi7d;
    d.sendflag = 1;
    d.timer7d = 0;

    // Ticks at which each upload message went out.
    QStringList sent;
    QList<int> at;
    const auto run = [&](int from, int ticks) {
      for (int t = from; t < from + ticks; ++t) {
        const qsizetype before = rig.sentCount();
        rig.tick();
        for (const QString& m : rig.sent(before)) {
          sent << m.left(5);
          at << t;
        }
      }
    };
    run(1, 6);
    QCOMPARE(at, QList<int>({1, 3, 5}));
    QVERIFY(!rig.messw().isHidden());

    // Meters: the poll turns ask for meter data instead; Ravon: nothing.
    rig.page(Main::kMeters);
    sent.clear();
    at.clear();
    run(7, 42);
    QCOMPARE(sent, QStringList({"7D 30", "7D 30"}));
    QCOMPARE(at, QList<int>({7, 28}));
    rig.page(Main::kRavon); // asks for the Ravon set-up itself
    const qsizetype ravon = rig.sentCount();
    run(49, 51); // poll turns at 49, 70 and 91
    QCOMPARE(rig.sent(ravon), QStringList());

    rig.page(Main::kNames);
    sent.clear();
    at.clear();
    run(100, 31); // poll turns from 112 on; the upload ends at 130
    QCOMPARE(sent, QStringList({"7E 36", "7E 37", "7D 23", "7D 26", "7D 27", "7D 36", "7D 32",
                                "7D 39", "7D 44"}));
    QCOMPARE(at.size(), 9);
    for (int i = 1; i < at.size(); ++i) QCOMPARE(at[i] - at[i - 1], 2);
    QCOMPARE(d.sendflag, 0);
    QVERIFY(rig.messw().isHidden());

    // The unit took the image the read gave the program.
    const UnitSetup& s = rig.unit->setup;
    QCOMPARE(s.nvram.left(48), image(d.nvramconfig, 0, 48));
    QCOMPARE(s.gains, image(d.dorvigain, 0, 32));
    QCOMPARE(s.cues, rig.main->cueroute);
  }
};
KZM1_TEST(LoadSequenceTest)
#include "load_sequence_test.moc"
