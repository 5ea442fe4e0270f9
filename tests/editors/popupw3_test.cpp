// The default-format chooser, offscreen: placed beside the pointer (through
// the pointer seam), one instance refilled and moved by a second Show,
// "Assign" writing the row and sending, "Cancel" hiding, the close box
// discarding, and codes that name no format.

#include "editors_fixture.h"
#include "form/bevel_button.h"
#include "support/pointer_stub.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

struct ChooserRig {
  ScopedPointer pointer{{300, 200}};
  EditorsRig rig;
  qzlistbox& outputs = rig.list("lb_output");

  // A click in the format column of a row.
  popupw3* open(int row) {
    rig.main->methods().call(QStringLiteral("lb_output_CellClick"), &outputs, {row, 2, 4, 4});
    return rig.editors->names.existingChooser();
  }
  popupw3* chooser() const { return rig.editors->names.existingChooser(); }
  QStringList row(int r) const { return {outputs.cell(r, 2), outputs.cell(r, 3)}; }
  QStringList entries() const {
    QStringList list;
    for (int i = 0; i < chooser()->pop()->listCount(); ++i) list << chooser()->pop()->list(i);
    return list;
  }
};

const QStringList kFormats{"Multi", "Mono", "Stereo", "St. Down", "5.1 Down",
                           "5.1",   "7.1",  "2.1",    "LCRS",     "Atmos"};

} // namespace

class Popupw3Test : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Show places the window beside the pointer, lists the formats by code and
  // selects the row's; a second Show moves and refills the same window.
  void showAndShowAgain() {
    ChooserRig c;
    popupw3* chooser = c.open(1);
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->geometry(), QRect(310, 200, 169, 64));
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Default Format"));
    QCOMPARE(c.entries(), kFormats);
    QCOMPARE(chooser->pop()->text(), QStringLiteral("5.1"));
    QCOMPARE(chooser->wtype, 1);
    QCOMPARE(chooser->param1, 1);
    // Floating above the main window, never modal.
    QCOMPARE(chooser->parentWidget(), c.rig.main);
    QVERIFY(chooser->windowFlags() & Qt::Tool);
    QVERIFY(!chooser->isModal());
    QCOMPARE(c.rig.dialogs->dialogsRun, 0);

    c.pointer.at = {40, 60};
    QCOMPARE(c.open(2), chooser);
    QCOMPARE(chooser->geometry().topLeft(), QPoint(50, 60));
    QCOMPARE(c.entries(), kFormats); // refilled, not added to
    QCOMPARE(chooser->pop()->text(), QStringLiteral("Stereo"));
    QCOMPARE(chooser->param1, 2);
    QCOMPARE(c.row(1), QStringList({"5.1", "5"}));
    QCOMPARE(c.rig.traffic.sent, QByteArrayList());
  }

  // "Assign": the code, then the format's name, into the row; the three
  // codes to the unit; the window closes and the next Show makes a new one.
  void assign() {
    ChooserRig c;
    QPointer<popupw3> chooser = c.open(0);
    Q_EMIT chooser->pop()->activated(3); // the user picks "St. Down"
    chooser->kassign()->click();
    QCOMPARE(c.row(0), QStringList({"St. Down", "3"}));
    QCOMPARE(c.rig.traffic.sent, QByteArrayList{frame7d(0x4A, hex("030502"))});
    QCOMPARE(c.rig.traffic.labels, QByteArrayList{"Set default format"});
    QVERIFY(!chooser->isVisible());
    QCOMPARE(c.chooser(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());

    // Unchanged selection: the same code back, the name the code has, a send.
    c.outputs.setCell(1, 2, QStringLiteral("five one"));
    popupw3* next = c.open(1);
    QVERIFY(next);
    QCOMPARE(next->windowTitle(), QStringLiteral("Default Format"));
    next->kassign()->click();
    QCOMPARE(c.row(1), QStringList({"5.1", "5"}));
    QCOMPARE(c.rig.traffic.sent.size(), 2);
  }

  // "Cancel" hides: nothing written or sent, the same window comes back
  // refilled for the next row. The close box discards it.
  void cancelAndClose() {
    ChooserRig c;
    popupw3* chooser = c.open(0);
    Q_EMIT chooser->pop()->activated(7);
    chooser->kcancel()->click();
    QVERIFY(chooser->isHidden());
    QCOMPARE(c.chooser(), chooser);
    QCOMPARE(c.row(0), QStringList({"Atmos", "9"}));
    QCOMPARE(c.open(2), chooser);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->pop()->text(), QStringLiteral("Stereo"));

    Q_EMIT chooser->pop()->activated(1);
    QVERIFY(chooser->close());
    QCOMPARE(c.chooser(), nullptr);
    QCOMPARE(c.row(2), QStringList({"Stereo", "2"}));
    QCOMPARE(c.rig.traffic.sent, QByteArrayList());
    popupw3* fresh = c.open(2);
    QVERIFY(fresh);
    QCOMPARE(fresh->pop()->text(), QStringLiteral("Stereo"));
  }

  // The code cell's whole number selects its format; a text that is no
  // number selects code 0; any other number names no format and selects
  // nothing, and "Assign" then writes and sends nothing.
  void codes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("selected");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("text") << "Atmos" << 0;
    QTest::newRow("nine") << "9" << 9;
    QTest::newRow("blanks") << " 4 " << 4;
    QTest::newRow("fraction") << "2.7" << -1;
    QTest::newRow("trailing text") << "3abc" << -1;
    QTest::newRow("ten") << "10" << -1;
    QTest::newRow("set-up file's 200") << "200" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("huge") << "99999999999999999999" << -1;
  }
  void codes() {
    QFETCH(QString, code);
    QFETCH(int, selected);
    ChooserRig c;
    c.outputs.setCell(1, 3, code);
    popupw3* chooser = c.open(1);
    QCOMPARE(chooser->pop()->listIndex(), selected);
    chooser->kassign()->click();
    QCOMPARE(c.chooser(), nullptr); // closed either way
    if (selected < 0) {
      QCOMPARE(c.row(1), QStringList({"5.1", code}));
      QCOMPARE(c.rig.traffic.sent, QByteArrayList());
    } else {
      QCOMPARE(c.row(1), QStringList({kFormats[selected], QString::number(selected)}));
      QCOMPARE(c.rig.traffic.sent.size(), 1);
    }
    QCOMPARE(c.rig.dialogs->messages, QStringList());
  }
};
KZM1_TEST(Popupw3Test)
#include "popupw3_test.moc"
