// The Auto page: the table's fields and column switches, the clicks on the
// grid and the 0x7E 0x36 message they send, the table shown on the keys, the
// captions at the window's opening, and the presets through the settings file.

#include "editors/auto_editor.h"
#include "editors_fixture.h"
#include "form/tab_panel.h"
#include "foundation/qzkey3.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

constexpr const char* const* kColumns = AutoEditor::kColumns;

void showAuto(EditorsRig& rig) {
  rig.main->TabPanel1()->setValue(Main::kAuto);
  rig.clearSends();
}

QByteArray table7(const EditorsRig& rig) {
  return QByteArray(reinterpret_cast<const char*>(rig.link.midi7e.autosetup.data()), 7);
}

void setTable(EditorsRig& rig, const QByteArray& bytes, qsizetype first = 0) {
  for (qsizetype i = 0; i < bytes.size(); ++i)
    rig.link.midi7e.autosetup.at(size_t(first + i)) = uint8_t(bytes[i]);
}

} // namespace

class AutoEditorTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void fields_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("after");
    QTest::newRow("Play mute") << 0x00 << 1 << 1 << 0x01;
    QTest::newRow("Stop none") << 0xFF << 2 << 0 << 0xF3;
    QTest::newRow("Rec On enable") << 0x55 << 3 << 2 << 0x65;
    QTest::newRow("Rec Off enable") << 0x00 << 4 << 2 << 0x80;
    QTest::newRow("row 0 writes nothing") << 0x12 << 0 << 2 << 0x12;
    QTest::newRow("row 5 writes nothing") << 0x12 << 5 << 2 << 0x12;
  }
  void fields() {
    QFETCH(int, before);
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(int, after);
    QCOMPARE(int(withField(uint8_t(before), row, state)), after);
  }

  // Switching a column off clears bit 7 too, except for Main; bit 6 stays.
  void columnSwitches_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("after");
    QTest::newRow("L/B 1 off") << 0xC1 << 1 << false << 0x40;
    QTest::newRow("L/B 2 off") << 0xFF << 2 << false << 0x7D;
    QTest::newRow("SLS off") << 0xFF << 3 << false << 0x7B;
    QTest::newRow("Main off keeps bit 7") << 0xC8 << 4 << false << 0xC0;
    QTest::newRow("Int T/B off") << 0xFF << 5 << false << 0x6F;
    QTest::newRow("Ext T/B off") << 0xFF << 6 << false << 0x5F;
    QTest::newRow("Ext T/B on") << 0x00 << 6 << true << 0x20;
    QTest::newRow("SLS on keeps the rest") << 0xC0 << 3 << true << 0xC4;
  }
  void columnSwitches() {
    QFETCH(int, before);
    QFETCH(int, column);
    QFETCH(bool, on);
    QFETCH(int, after);
    QCOMPARE(int(switchedColumns(uint8_t(before), column, on)), after);
  }

  // Every click sends bytes 0 to 6 at once, packed, labelled "Auto Setup".
  void clicksSendTheTable() {
    EditorsRig rig;
    showAuto(rig);
    clickKey(rig.get<qzkey3>("kexttb", 0));
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07e7f36072000000000000000f7")});
    QCOMPARE(rig.traffic.labels, QByteArrayList{"Auto Setup"});
    QVERIFY(rig.get<qzkey3>("kexttb", 0)->lit);
    rig.clearSends();

    // A field steps none, "Mute", "Enable", none: three messages.
    qzkey3* stop = rig.get<qzkey3>("klb1", 2);
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
      clickKey(stop);
      captions << stop->caption;
    }
    QCOMPARE(captions, QStringList({"Mute", "Enable", ""}));
    QCOMPARE(rig.traffic.sent, QByteArrayList({hex("f07e7f36072004000000000000f7"),
                                               hex("f07e7f36072008000000000000f7"),
                                               hex("f07e7f36072000000000000000f7")}));
    rig.clearSends();

    // Rec Off of Main to "Enable": byte 4 = 0x80, its top bit in the last group byte.
    clickKey(rig.get<qzkey3>("kmain", 4));
    clickKey(rig.get<qzkey3>("kmain", 4));
    QCOMPARE(rig.link.midi7e.autosetup[4], 0x80);
    QCOMPARE(rig.traffic.sent.last(), hex("f07e7f36072000000000000004f7"));
  }

  // A column switched off through its key clears bit 7 with it (not for Main).
  void switchOffThroughTheKey() {
    EditorsRig rig;
    setTable(rig, hex("c100000000000000"));
    showAuto(rig);
    QVERIFY(rig.get<qzkey3>("klb1", 0)->lit);
    clickKey(rig.get<qzkey3>("klb1", 0));
    QCOMPARE(rig.link.midi7e.autosetup[0], 0x40);
    setTable(rig, hex("c8"));
    rig.editors->init_automute();
    clickKey(rig.get<qzkey3>("kmain", 0));
    QCOMPARE(rig.link.midi7e.autosetup[0], 0xC0);
  }

  // The keys show the table, sending nothing; a field of 3 leaves its key as
  // it was, and a click on it then sets none.
  void tableOnTheKeys() {
    EditorsRig rig;
    setTable(rig, hex("0903002d00000080"));
    showAuto(rig);
    QVERIFY(rig.get<qzkey3>("klb1", 0)->lit);
    QVERIFY(rig.get<qzkey3>("kmain", 0)->lit);
    QVERIFY(!rig.get<qzkey3>("ksls", 0)->lit);
    // ksls: Play 1, Stop 3, Rec On 2, Rec Off 0.
    const int states[4] = {1, 3, 2, 0};
    const QStringList captions{"Mute", "", "Enable", ""};
    for (int r = 1; r <= 4; ++r) {
      QCOMPARE(rig.get<qzkey3>("ksls", r)->state3, states[r - 1]);
      QCOMPARE(rig.get<qzkey3>("ksls", r)->caption, captions[r - 1]);
    }
    QCOMPARE(rig.get<qzkey3>("klb1", 1)->state3, 3);
    QVERIFY(!rig.get<qzkey3>("klb1", 1)->lit);
    QCOMPARE(rig.traffic.sent, QByteArrayList());
    clickKey(rig.get<qzkey3>("klb1", 1));
    QCOMPARE(rig.link.midi7e.autosetup[1], 0x00);
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07e7f36070900002d00000000f7")});
  }

  // At the window's opening: the row names, the column names on row 0 (lit in
  // blue), empty cells, and the preset keys named from "autolabel", not from
  // the cue presets' names the keys took by themselves.
  void captionsAtOpening() {
    EditorsRig rig(false);
    config::putstring("cuelabel0", "ENABLE");
    config::putstring("cuelabel1", "Cue name");
    config::putstring("autolabel0", "evening");
    config::putstring("autolabel11", "Late");
    rig.open();
    const QStringList rows{"Enable", "Play", "Stop", "Rec On", "Rec Off"};
    for (int r = 0; r < 5; ++r) QCOMPARE(rig.get<qzkey>("kname", r)->caption, rows[r]);
    const QStringList names{"L/B 1", "L/B 2", "SLS", "Main", "Int T/B", "Ext T/B"};
    for (int c = 0; c < 6; ++c) {
      qzkey3* on = rig.get<qzkey3>(kColumns[c], 0);
      QCOMPARE(on->caption, names[c]);
      QCOMPARE(on->litcolor, QColor(0, 0, 0xFF));
      QCOMPARE(rig.get<qzkey3>(kColumns[c], 1)->caption, QString());
    }
    QCOMPARE(rig.get<qzkey>("kauto", 0)->caption, QStringLiteral("evening"));
    QCOMPARE(rig.get<qzkey>("kauto", 1)->caption, QString());
    QCOMPARE(rig.get<qzkey>("kauto", 11)->caption, QStringLiteral("Late"));
    for (int i = 0; i < 12; ++i) QVERIFY(!rig.get<qzkey>("kauto", i)->lit);
    clickKey(rig.get<qzkey>("kname", 2)); // a label only
    QCOMPARE(rig.traffic.sent, QByteArrayList());
  }

  // A preset keeps bytes 0 to 6 (bytes a settings line could not hold raw)
  // and its name; the next run shows the name and recalls bytes 0 to 6 only.
  void presetsSurviveARestart() {
    QByteArray file;
    const QByteArray bytes = hex("0a0d00ff807f41");
    {
      EditorsRig rig;
      setTable(rig, bytes + hex("99"));
      rig.get<qzkey>("kauto", 1)->setlit(true);
      rig.editors->autoSetup.Updautokey(3, QStringLiteral("Show"));
      QCOMPARE(config::getstring("auto3"), QByteArray("0A0D00FF807F41"));
      QCOMPARE(config::getstring("autolabel3"), QByteArray("Show"));
      QCOMPARE(rig.get<qzkey>("kauto", 3)->caption, QStringLiteral("Show"));
      QVERIFY(rig.get<qzkey>("kauto", 1)->lit);
      QVERIFY(!rig.get<qzkey>("kauto", 3)->lit);
      QCOMPARE(rig.traffic.sent, QByteArrayList());
      file = config::fileContent();
    }
    EditorsRig rig(false);
    restoreSettings(file);
    rig.open();
    QCOMPARE(rig.get<qzkey>("kauto", 3)->caption, QStringLiteral("Show"));
    showAuto(rig);
    rig.link.midi7e.autosetup.fill(0x55);
    clickKey(rig.get<qzkey>("kauto", 3));
    for (int i = 0; i < 12; ++i) QCOMPARE(rig.get<qzkey>("kauto", i)->lit, i == 3);
    QCOMPARE(table7(rig), bytes);
    for (size_t i = 7; i < 32; ++i) QCOMPARE(rig.link.midi7e.autosetup[i], 0x55);
    QCOMPARE(rig.get<qzkey3>("klb1", 1)->state3, 1); // byte 1 = 0x0D: Play 1, Stop 3
    QCOMPARE(rig.get<qzkey3>("klb1", 2)->state3, 3);
    QCOMPARE(rig.get<qzkey3>("kexttb", 4)->state3, 1);
    QCOMPARE(rig.traffic.sent, QByteArrayList{hex("f07e7f36070a0d007f007f410cf7")});
    QCOMPARE(rig.traffic.labels, QByteArrayList{"Auto Setup"});
    QVERIFY(rig.dialogs->messages.isEmpty());
  }

  // Only seven bytes in hex digits of either case recall; anything else is
  // "Not Found" and leaves the table, the keys and the unit alone.
  void presetRecall_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("found");
    QTest::newRow("never stored") << QByteArray() << false;
    QTest::newRow("lower case") << QByteArray("0a0d00ff807f41") << true;
    QTest::newRow("13 digits") << QByteArray("0A0D00FF807F4") << false;
    QTest::newRow("8 bytes") << QByteArray("0A0D00FF807F4155") << false;
    QTest::newRow("33 bytes") << QByteArray(66, '1') << false;
    QTest::newRow("not hex") << QByteArray("0A0D00FF807F4x") << false;
    QTest::newRow("raw bytes") << hex("0a0d00ff807f41") << false;
  }
  void presetRecall() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, found);
    EditorsRig rig;
    config::putstring("auto10", stored);
    setTable(rig, hex("01010101010101") + QByteArray(25, '\x33'));
    showAuto(rig);
    clickKey(rig.get<qzkey>("kauto", 10));
    QVERIFY(rig.get<qzkey>("kauto", 10)->lit);
    QCOMPARE(rig.dialogs->messages, found ? QStringList() : QStringList{"Not Found"});
    QCOMPARE(table7(rig), found ? QByteArray::fromHex(stored) : hex("01010101010101"));
    for (size_t i = 7; i < 32; ++i) QCOMPARE(rig.link.midi7e.autosetup[i], 0x33);
    QCOMPARE(rig.get<qzkey3>("klb1", 2)->state3, found ? 3 : 0);
    QCOMPARE(rig.get<qzkey3>("kmain", 4)->state3, found ? 2 : 0);
    QCOMPARE(rig.traffic.sent.size(), found ? 1 : 0);
  }
};

KZM1_TEST(AutoEditorTest)
#include "auto_editor_test.moc"
