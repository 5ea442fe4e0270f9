// A whole read of the simulated unit through the window's load sequence with
// the real editors: the key-function names, the key block and every name
// answer land in the pages, and a preset save at the end of the read writes
// what was read into the slot's set-up file. The read itself (its requests,
// texts and the unit image) is the shell's end-to-end test (load_sequence_test).

#include "editors_fixture.h"
#include "form/group_box.h"
#include "form/text_field.h"
#include "shell/messw.h"
#include "support/simulated_unit.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

struct ReadRig {
  EditorsRig rig{false};
  SimulatedUnit unit{rig.midi};

  ReadRig() {
    config::putstring("Minport", unit.portRow().toUtf8());
    config::putstring("Moutport", unit.portRow().toUtf8());
    rig.link.setTraffic(nullptr); // sends go to the unit
    rig.open();
  }
  // Ticks (each followed by the input poll) until the read has ended.
  int runRead() {
    int ticks = 0;
    do {
      rig.main->Timer1_Action();
      rig.link.midiio().miditimer1()->Action();
      ++ticks;
    } while ((rig.main->kstate != 0 || rig.main->progress().isShown()) && ticks < 500);
    return ticks;
  }
};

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

    // The keys now go to the unit as they were read.
    const qsizetype before = r.unit.received.size();
    rig.editors->userKeys.Sendkeys();
    QCOMPARE(r.unit.requests().mid(before).value(0).payload, s.userKeys);
  }

  // A preset save runs a whole read and then writes the slot's file.
  void presetSave() {
    ReadRig r;
    EditorsRig& rig = r.rig;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(folder));
    r.runRead(); // the read the link's opening starts
    rig.get<GroupBox>("gbpreset", 1)->setTitle(QStringLiteral("Studio"));
    rig.editors->presets.savepreset(1);
    r.runRead();
    const QString path = QDir(folder).filePath(QStringLiteral("Studio.qzt"));
    QCOMPARE(rig.dialogs->messages, QStringList{"Saved as preset " + path});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[KZM-1]\n1\t1\t5\tVorta\n"));
    QVERIFY(text.contains("[Output Names]\nMain\tBig\t5.1\t5\n"));
    QVERIFY(text.contains("[cueroute]\n3\t5\t9\t17\t33\t6\t\n"));
    QVERIFY(QDir(folder).removeRecursively());
  }
};
KZM1_TEST(FullReadTest)
#include "full_read_test.moc"
