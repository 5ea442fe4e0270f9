// A whole read of the simulated unit through the window's load sequence with
// the real editors: the key-function names, the key block and every name
// answer land in the pages; "Update KZM-1" sends the keys, the names (7-bit)
// and the unit image back, the bank key and the default-format chooser reach
// the unit; the Cues and Auto pages show the unit's routing and table and
// send their edits, which a later upload keeps; and a preset save at the end
// of the read writes what was read into the slot's set-up file. The read
// itself (its requests, texts and the unit image) is the shell's end-to-end
// test (load_sequence_test).

#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "form/check_box.h"
#include "form/group_box.h"
#include "form/push_button.h"
#include "form/tab_panel.h"
#include "form/text_field.h"
#include "foundation/qzkey3.h"
#include "shell/messw.h"
#include "support/pointer_stub.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

struct ReadRig {
  EditorsRig rig{false};
  SimulatedUnit unit;

  // `settings` are put before the window opens.
  explicit ReadRig(UnitSetup setup = UnitSetup::sample(),
                   const std::map<QByteArray, QByteArray>& settings = {})
      : unit(rig.midi, std::move(setup)) {
    config::putstring("Minport", unit.portRow().toUtf8());
    config::putstring("Moutport", unit.portRow().toUtf8());
    for (const auto& [key, value] : settings) config::putstring(key, value);
    rig.link.setTraffic(nullptr); // sends go to the unit
    rig.open();
  }
  // One tick followed by the input poll.
  void tick() {
    rig.main->Timer1_Action();
    rig.link.midiio().miditimer1()->Action();
  }
  // Ticks until the read has ended.
  int runRead() {
    int ticks = 0;
    do {
      tick();
      ++ticks;
    } while ((rig.main->kstate != 0 || rig.main->progress().isShown()) && ticks < 500);
    return ticks;
  }
  // Ticks until the upload of the unit image has ended.
  void runUpload() {
    for (int ticks = 0; rig.link.midi7d.sendflag != 0 && ticks < 500; ++ticks) tick();
    QCOMPARE(rig.link.midi7d.sendflag, 0);
  }
  // Uploads started on the Preset page send the trims too.
  void sendTrims() {
    rig.main->TabPanel1()->setValue(Main::kPreset);
    rig.get<CheckBox>("cbsendtrims")->setValue(true);
  }
  // The unit's requests from the `first` on, as "7d 04" and so on.
  QStringList requestsFrom(qsizetype first) const {
    QStringList list;
    for (const SimulatedUnit::Request& r : unit.requests().mid(first))
      list << QStringLiteral("%1 %2")
                  .arg(int(r.id), 2, 16)
                  .arg(int(r.command), 2, 16, QLatin1Char('0'));
    return list;
  }
};

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The same unit with another set-up: other names, trims, routing and
// assignments (bank B of the keys 8 and 9, which no set-up file keeps, as
// they were).
UnitSetup changedSetup() {
  UnitSetup s = UnitSetup::sample();
  for (int i = 0; i < s.userKeys.size(); ++i)
    if (i != 18 && i != 19) s.userKeys[i] = char((i + 3) % 8);
  for (auto& [code, block] : s.nameBlocks) block.replace("L", "Q").replace("a", "o");
  for (QByteArray* a : {&s.trims1to8, &s.trims9to16, &s.nvram, &s.gains, &s.configu, &s.inputTrims})
    for (char& b : *a) b = char((b + 5) & 0x7F);
  for (char& b : s.autosetup) b = char(b ^ 0x5A);
  s.mutes = hex("0001000100");
  s.cues = hex("010204081020");
  s.defaultFormats = hex("010203");
  return s;
}

QStringList names(const QByteArray& block, int count) {
  QStringList list;
  for (const QByteArray& n : block.split('\0').mid(0, count)) list << QString::fromLatin1(n);
  return list;
}

} // namespace

class FullReadTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void readLandsInThePages() {
    ReadRig r;
    EditorsRig& rig = r.rig;
    const UnitSetup& s = r.unit.setup;
    QCOMPARE(rig.main->kstate, 1); // the link opened: armed
    QVERIFY(r.runRead() < 500);
    QCOMPARE(rig.dialogs->messages, QStringList());
    QCOMPARE(r.unit.commands7d().last(), uint8_t(0x1A));

    // The keys and their names.
    QCOMPARE(rig.main->user8array.mid(0, s.keyFunctions.size()), s.keyFunctions);
    QCOMPARE(rig.get<qzpopup>("puser", 0)->listCount(), s.keyFunctions.size());
    for (int k = 0; k < 10; ++k)
      QCOMPARE(rig.get<qzpopup>("puser", k)->func2, int(s.userKeys[10 + k]));
    // Bank B is in view (the version answer's bank bit): the selectors show it.
    QCOMPARE(rig.get<qzpopup>("puser", 3)->text(),
             QString::fromLatin1(s.keyFunctions[s.userKeys[13]]));

    // The names: the speakers by channel and the inputs reach the Names page
    // at the read's end, the other lists as their answers come.
    QCOMPARE(rig.column("lb_names", 1), names(s.nameBlocks.at(0x00), 8));
    QCOMPARE(rig.column("lb_names", 2), names(s.nameBlocks.at(0x01), 8));
    QCOMPARE(rig.column("lb_input", 1).mid(0, 6), names(s.nameBlocks.at(0x02), 6));
    QCOMPARE(rig.main->input2, s.nameBlocks.at(0x10));
    QCOMPARE(rig.column("lb_output", 1), names(s.nameBlocks.at(0x03), 3));
    QCOMPARE(rig.column("lb_output", 2), QStringList({"5.1", "Stereo", "Atmos"}));
    QCOMPARE(rig.column("lb_cues", 1), names(s.nameBlocks.at(0x09), 4)); // a Vorta: four
    QCOMPARE(rig.column("lb_qin", 1), names(s.nameBlocks.at(0x37), 3));
    QCOMPARE(rig.get<TextField>("GPO3")->text(), QStringLiteral("Light"));
    // The Names page never came into view: its lists took every name with no
    // view made.
    for (const char* list : {"lb_names", "lb_input", "lb_output", "lb_cues", "lb_qin"})
      QVERIFY(!rig.list(list).madeView());

    // The keys now go to the unit as they were read.
    const qsizetype before = r.unit.received.size();
    rig.editors->userKeys.Sendkeys();
    QCOMPARE(r.unit.requests().mid(before).value(0).payload, s.userKeys);
  }

  // After a read the user edits and presses "Update KZM-1": the keys, every
  // name (a non-ASCII one arriving as "?") and then the twelve upload steps
  // reach the unit, with nothing refused on the way.
  void updateAfterRead() {
    ScopedPointer pointer({200, 300});
    ReadRig r;
    EditorsRig& rig = r.rig;
    r.runRead();
    rig.main->TabPanel1()->setValue(Main::kUserKeys);
    rig.list("lb_names").setCell(0, 1, QStringLiteral("Caf\u00e9"));
    rig.get<TextField>("GPO3")->setText(QStringLiteral("L\u00fcfter"));
    rig.get<qzpopup>("puser", 4)->func2 = 6;
    const qsizetype before = r.unit.requests().size();
    rig.get<PushButton>("PushButton2")->click();
    for (int t = 0; t < 400 && rig.link.midi7d.sendflag != 0; ++t) r.tick();
    QCOMPARE(rig.link.midi7d.sendflag, 0);
    QCOMPARE(r.requestsFrom(before),
             QStringList({// the keys and the GPO-3 name
                          "7d 04", "7d 06",
                          // the names
                          "7d 00", "7d 07", "7d 01", "7d 02", "7d 03", "7d 09", "7d 0c", "7d 0d",
                          // the upload of the unit image
                          "7d 20", "7d 21", "7d 24", "7e 36", "7e 37", "7d 23", "7d 26", "7d 27",
                          "7d 36", "7d 32", "7d 39", "7d 44"}));
    QCOMPARE(rig.link.midiio().errorcounter(), 0);
    const UnitSetup& s = r.unit.setup;
    QCOMPARE(uint8_t(s.userKeys[14]), uint8_t(6));
    QCOMPARE(s.nameBlocks.at(0x06), QByteArray("L?fter\0", 7));
    QCOMPARE(s.nameBlocks.at(0x00), QByteArray("Caf?\0R\0C\0LFE\0", 13));
    QCOMPARE(s.nameBlocks.at(0x03), QByteArray("Big\0Near\0Cube\0", 14));
    QCOMPARE(rig.list("lb_names").cell(0, 1), QStringLiteral("Caf\u00e9"));
    QVERIFY(!rig.list("lb_names").madeView()); // the names went out of a list never shown

    // The bank key: bank B was in view after the read.
    const qsizetype bankBefore = r.unit.received.size();
    for (int press = 0; press < 2; ++press) rig.get<BevelButton>("kbank")->click();
    QCOMPARE(r.unit.received.mid(bankBefore),
             QList<QByteArray>({hex("f07d7f1a00f7"), hex("f07d7f1a01f7")}));

    // A default format chosen while another row's code cell holds no number.
    rig.list("lb_output").setCell(0, 3, QStringLiteral("x"));
    rig.main->TabPanel1()->setValue(Main::kNames);
    rig.main->methods().call(QStringLiteral("lb_output_CellClick"), &rig.list("lb_output"),
                             {1, 2, 3, 3});
    popupw3* chooser = rig.editors->names.existingChooser();
    QVERIFY(chooser);
    Q_EMIT chooser->pop()->activated(7);
    chooser->kassign()->click();
    QCOMPARE(r.unit.setup.defaultFormats, hex("000709"));
    QCOMPARE(rig.link.midiio().errorcounter(), 0);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // After a read the Cues and Auto pages show what the unit holds; a press and
  // a click there reach the unit at once, and a later upload carries the
  // pressed routing, not the one read.
  void cuesAndAutoAfterRead() {
    ReadRig r;
    EditorsRig& rig = r.rig;
    r.runRead();
    UnitSetup& s = r.unit.setup;
    rig.main->TabPanel1()->setValue(Main::kCues);
    r.tick();
    for (int row = 0; row < 6; ++row)
      for (int c = 0; c < 6; ++c)
        QCOMPARE(rig.get<qzkey>(CuesEditor::kRows[row], c)->lit, bool((s.cues[row] >> c) & 1));
    clickKey(rig.get<qzkey>("q2", 5));
    const QByteArray pressed = hex("030529112106");
    QCOMPARE(s.cues, pressed);

    rig.main->TabPanel1()->setValue(Main::kAuto);
    const QByteArray table = s.autosetup;
    for (int c = 0; c < 6; ++c) {
      QCOMPARE(rig.get<qzkey3>(AutoEditor::kColumns[c], 0)->lit, bool((table[0] >> c) & 1));
      QCOMPARE(rig.get<qzkey3>(AutoEditor::kColumns[c], 3)->state3,
               (uint8_t(table[c + 1]) >> 4) & 3);
    }
    // Play of Int T/B, none in the unit's table, to "Mute".
    QCOMPARE(uint8_t(table[5]) & 3, 0);
    clickKey(rig.get<qzkey3>("kinttb", 1));
    QCOMPARE(s.autosetup.left(7), table.left(5) + char(table[5] | 1) + table[6]);

    s.cues = hex("000000000000");
    rig.main->TabPanel1()->setValue(Main::kUserKeys);
    rig.get<PushButton>("PushButton2")->click();
    for (int t = 0; t < 400 && rig.link.midi7d.sendflag != 0; ++t) r.tick();
    QCOMPARE(s.cues, pressed);
    QCOMPARE(rig.link.midiio().errorcounter(), 0);
    QCOMPARE(rig.dialogs->messages, QStringList());
  }

  // A preset save runs a whole read and then writes the slot's file; a
  // second save of the named slot asks nothing and overwrites it.
  void presetSave() {
    ReadRig r;
    EditorsRig& rig = r.rig;
    QVERIFY(QDir().mkpath(documents()));
    r.runRead(); // the read the link's opening starts
    rig.get<GroupBox>("gbpreset", 1)->setTitle(QStringLiteral("Studio"));
    rig.editors->presets.savepreset(1);
    r.runRead();
    const QString path = QDir(documents()).filePath(QStringLiteral("Studio.qzt"));
    QCOMPARE(rig.dialogs->messages, QStringList{"Saved as preset " + path});
    QCOMPARE(rig.get<qzkey>("kzm1pset", 1)->caption, QStringLiteral("Update Existing"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[KZM-1]\n1\t1\t5\tVorta\n"));
    QVERIFY(text.contains("[Output Names]\nMain\tBig\t5.1\t5\n"));
    QVERIFY(text.contains("[cueroute]\n3\t5\t9\t17\t33\t6\t\n"));
    file.close();

    r.unit.setup.nameBlocks[0x06] = QByteArray("Lamp", 5);
    rig.main->methods().call(QStringLiteral("kzm1pset_action"), rig.get<qzkey>("kzm1pset", 1));
    r.runRead();
    QCOMPARE(rig.dialogs->dialogsRun, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[GPO-3]\nLamp\n"));
    QVERIFY(QDir(documents()).removeRecursively());
  }

  // A save writes nothing after a read whose version answer failed the
  // check, or whose slot was emptied meanwhile; a read without a unit,
  // skipped through, writes what the program holds (presetSavedAfterSkip).
  void presetNotSaved_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("unit of a later version")
        << "version"
        << QStringList{"Unknown version, please update this program",
                       "Preset not saved: Unknown version, please update this program"};
    QTest::newRow("slot emptied during the read")
        << "emptied"
        << QStringList{"%1 Not found", "Preset not saved: the slot was emptied during the read"};
  }
  void presetNotSaved() {
    QFETCH(QString, how);
    QFETCH(QStringList, messages);
    UnitSetup setup = UnitSetup::sample();
    if (how == QLatin1String("version")) setup.version = 6;
    ReadRig r(setup, {{"gbpreset2", "Live"}});
    EditorsRig& rig = r.rig;
    QVERIFY(QDir().mkpath(documents()));
    const QString path = QDir(documents()).filePath(QStringLiteral("Live.qzt"));
    r.runRead();
    rig.dialogs->messages.clear();
    rig.editors->presets.savepreset(2);
    if (how == QLatin1String("emptied")) {
      rig.main->Timer1_Action(); // the read is under way
      rig.main->methods().call(QStringLiteral("kdelete_Action"),
                               rig.get<BevelButton>("kdelete", 2));
    }
    r.runRead();
    for (QString& m : messages) m = m.arg(path);
    QCOMPARE(rig.dialogs->messages, messages);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!rig.main->fsavepreset);
    QVERIFY(QDir(documents()).removeRecursively());
  }

  void presetSavedAfterSkip() {
    EditorsRig rig; // no unit
    QVERIFY(QDir().mkpath(documents()));
    const QString path = QDir(documents()).filePath(QStringLiteral("Live.qzt"));
    rig.get<GroupBox>("gbpreset", 2)->setTitle(QStringLiteral("Live"));
    rig.editors->presets.savepreset(2);
    for (int i = 0; i < 20 && (rig.main->kstate != 0 || rig.main->fsavepreset); ++i) {
      rig.main->Timer1_Action();
      if (rig.main->kstate == 3) rig.main->progress().BevelButton1_Action(); // "Skip"
    }
    QCOMPARE(rig.dialogs->messages,
             QStringList({"Incorrect version, please update the KZM-1 Firmware",
                          "Saved as preset " + path}));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QDir(documents()).removeRecursively());
  }

  // Saved after a read, a preset sent from a new window (over the unit whose
  // set-up has changed since) puts on the wire exactly what the first window
  // sent of the set-up it had read.
  void presetOnTheWire() {
    QVERIFY(QDir().mkpath(documents()));
    QList<QByteArray> sentFirst;
    {
      ReadRig r;
      EditorsRig& rig = r.rig;
      r.runRead();
      rig.dialogs->dialogAnswers.push_back([](QDialog& d) {
        d.findChild<TextField*>(QStringLiteral("cues_name"))->setText(QStringLiteral("Studio"));
        d.findChild<BevelButton*>(QStringLiteral("kok"))->click();
        return d.result();
      });
      rig.main->methods().call(QStringLiteral("kzm1pset_action"), rig.get<qzkey>("kzm1pset", 1));
      r.runRead();
      QCOMPARE(rig.dialogs->messages.value(0),
               QStringLiteral("Saved as preset ") + QDir(documents()).filePath("Studio.qzt"));
      r.sendTrims();
      const qsizetype from = r.unit.received.size();
      rig.editors->userKeys.Sendkeys();
      rig.editors->names.Sendnames();
      rig.link.midi7d.sendflag = 1;
      r.runUpload();
      sentFirst = r.unit.received.mid(from);
    }
    ReadRig r(changedSetup(), {{"gbpreset1", "Studio"}});
    EditorsRig& rig = r.rig;
    r.runRead(); // the new window reads the changed unit
    QVERIFY(rig.column("lb_names", 1) !=
            QStringList({"L", "R", "C", "LFE", "Ls", "Rs", "Lb", "Rb"}));
    r.sendTrims();
    const qsizetype from = r.unit.received.size();
    rig.main->methods().call(QStringLiteral("psetkzm1_action"), rig.get<qzkey>("psetkzm1", 1));
    r.runUpload();
    QCOMPARE(rig.dialogs->messages, QStringList());
    const QList<QByteArray> sent = r.unit.received.mid(from);
    QCOMPARE(sent.size(), sentFirst.size());
    for (qsizetype i = 0; i < sent.size(); ++i)
      QCOMPARE(sent[i].toHex(' '), sentFirst[i].toHex(' '));
    QVERIFY(QDir(documents()).removeRecursively());
  }
};
KZM1_TEST(FullReadTest)
#include "full_read_test.moc"
