// The Cal page's own controls: the calibration grid lbtrim (cell colours,
// selection by click, the rewrites of the selected pair) and the trim slider
// slider_cal (its type table, dB texts, the format-trim writes, a type change
// that raises no value event), and both as the window places them.

#include "editors/lbtrim.h"
#include "editors/slider_cal.h"
#include "editors/trim_text.h"
#include "editors_fixture.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using namespace kzm1test;

namespace {

// What a control's events report, as "event: arguments" lines.
struct EventLog {
  QStringList lines;
  void listen(EventSource& source, const QStringList& events) {
    for (const QString& e : events)
      source.setEventHandler(e, [this, e](const QVariantList& args) {
        QStringList texts;
        for (const QVariant& a : args) texts << a.toString();
        lines << e + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
        return QVariant();
      });
  }
};

// A grid of three row pairs with eight columns, names and trims filled in.
struct Grid {
  lbtrim grid;
  EventLog log;
  Grid() {
    grid.resize(400, 200);
    grid.show(); // laid out, so cells have places to click
    grid.setcolumncount(8);
    for (int r = 0; r < 6; ++r) {
      grid.addRow();
      for (int c = 0; c < 8; ++c)
        grid.setCell(r, c, r % 2 ? QStringLiteral("%1dB").arg(-r * 8 - c) : QString("n%1").arg(c));
    }
    log.listen(grid, {"markcell", "updkzm1name", "updkzm1gain", "open1"});
  }
  void click(int row, int column) {
    const QRect cell = grid.cellRect(row, column);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }
};

struct TrimSlider {
  slider_cal slider;
  EventLog log;
  std::array<uint8_t, 14> trims{};
  TrimSlider() {
    slider.setRange(0, 16);
    slider.setValue(8);
    slider.setInputTrims(trims);
    log.listen(slider, {"setminmax", "setvalue"});
  }
};

} // namespace

class CalControlsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void cellColours_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mrow");
    QTest::addColumn<int>("mcol");
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("textColour");
    QTest::newRow("name") << 2 << 3 << "Ls" << 3 << 3 << 0x00FF00u << 0x000000u;
    QTest::newRow("trim") << 3 << 2 << "0dB" << 3 << 3 << 0xFFFFFFu << 0x000000u;
    QTest::newRow("selected trim") << 3 << 3 << "0dB" << 3 << 3 << 0x0000FFu << 0xFFFFFFu;
    QTest::newRow("selected elsewhere") << 5 << 3 << "0dB" << 3 << 3 << 0xFFFFFFu << 0x000000u;
    QTest::newRow("nothing selected") << 1 << 0 << "1dB" << -1 << -1 << 0xFFFFFFu << 0x000000u;
    QTest::newRow("blank name") << 0 << 1 << "  " << -1 << -1 << 0xFFFFFFu << 0x000000u;
    QTest::newRow("blank selected") << 1 << 1 << "" << 1 << 1 << 0xFFFFFFu << 0x000000u;
  }
  void cellColours() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, mrow);
    QFETCH(int, mcol);
    QFETCH(uint, background);
    QFETCH(uint, textColour);
    QCOMPARE(lbtrimCellColours(row, column, text, mrow, mcol),
             (CellColours{QRgb(background), QRgb(textColour)}));
  }

  // A click on either cell of a pair selects its trim cell and reports both
  // texts; the rewrites go to the selected pair.
  void gridSelection() {
    Grid g;
    g.click(4, 5); // a name of the third pair
    QCOMPARE(g.grid.mrow, 5);
    QCOMPARE(g.grid.mcol, 5);
    QCOMPARE(g.log.lines, QStringList{"markcell: n5, -45dB"});
    QCOMPARE(g.grid.listIndex(), 4); // the list's own click handling goes on
    g.log.lines.clear();
    g.grid.updgain(QStringLiteral("1.5dB"));
    QCOMPARE(g.grid.cell(5, 5), QStringLiteral("1.5dB"));
    g.grid.updname(QStringLiteral("Rs"));
    QCOMPARE(g.grid.cell(4, 5), QStringLiteral("Rs"));
    QCOMPARE(g.log.lines, QStringList({"updkzm1gain: 21, 1.5", "updkzm1name: "}));

    g.click(1, 0);
    QCOMPARE(g.grid.mrow, 1);
    QCOMPARE(g.grid.mcol, 0);
    g.log.lines.clear();
    g.grid.updgain(QStringLiteral("dB"));
    QCOMPARE(g.log.lines, QStringList{"updkzm1gain: 0, 0"});
  }

  // With no pair selected the rewrites change nothing and report nothing.
  void gridWithoutSelection() {
    Grid g;
    g.click(3, 2);
    g.grid.Clearselected();
    QCOMPARE(g.grid.mrow, -1);
    QCOMPARE(g.grid.mcol, -1);
    g.log.lines.clear();
    g.grid.updgain(QStringLiteral("3dB"));
    g.grid.updname(QStringLiteral("X"));
    QCOMPARE(g.log.lines, QStringList());
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 8; ++c) QVERIFY(g.grid.cell(r, c) != QLatin1String("X"));
  }

  void gridColumns() {
    Grid g;
    g.grid.setcolumncount(6);
    QCOMPARE(g.grid.columnCount(), 6);
    QCOMPARE(g.grid.columnAlignment(5), Qt::AlignHCenter);
    // Equal shares; the last column takes what the division leaves.
    const int share = g.grid.viewport()->width() / 6;
    for (int c = 0; c < 6; ++c) QVERIFY(qAbs(g.grid.columnWidth(c) - share) < 6);
  }

  void trimTypes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum"); // -1: none of its own
    QTest::addColumn<QString>("labels");
    QTest::addColumn<int>("entry"); // -1: writes nothing
    QTest::newRow("speaker") << 0 << 16 << "-4dB +4dB" << -1;
    QTest::newRow("input") << 1 << 30 << "-10dB +20dB" << -1;
    QTest::newRow("set name") << 2 << -1 << "" << -1;
    QTest::newRow("Mono") << 3 << 24 << "0db -12dB" << 9;
    QTest::newRow("5.1") << 4 << 24 << "0db -12dB" << 10;
    QTest::newRow("7.1") << 5 << 24 << "0db -12dB" << 11;
    QTest::newRow("LCRS") << 6 << 24 << "0db -12dB" << 12;
    QTest::newRow("none yet") << 10 << -1 << "" << -1;
    QTest::newRow("negative") << -1 << -1 << "" << -1;
  }
  void trimTypes() {
    QFETCH(int, type);
    QFETCH(int, maximum);
    QFETCH(QString, labels);
    QFETCH(int, entry);
    const std::optional<TrimRange> range = trimRange(type);
    QCOMPARE(range ? range->maximum : -1, maximum);
    QCOMPARE(range ? QStringLiteral("%1 %2").arg(range->minLabel, range->maxLabel) : QString(),
             labels);
    QCOMPARE(inputTrimEntry(type).value_or(-1), entry);
  }

  // The text a position shows, and the position a text gives, by type.
  void dBTexts_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("speaker top") << 0 << 16 << "4dB";
    QTest::newRow("speaker 0") << 0 << 8 << "0dB";
    QTest::newRow("speaker -0.5") << 0 << 7 << "-0.5dB";
    QTest::newRow("speaker bottom") << 0 << 0 << "-4dB";
    QTest::newRow("input bottom") << 1 << 0 << "-10dB";
    QTest::newRow("input top") << 1 << 30 << "20dB";
    QTest::newRow("format 0, not -0") << 3 << 0 << "0dB";
    QTest::newRow("format -0.5") << 4 << 1 << "-0.5dB";
    QTest::newRow("format -6.5") << 6 << 13 << "-6.5dB";
    QTest::newRow("format bottom") << 5 << 24 << "-12dB";
    QTest::newRow("set name") << 2 << 12 << "0dB";
  }
  void dBTexts() {
    QFETCH(int, type);
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(dBText(trimDb(type, position)), text);
    if (type != 2) QCOMPARE(trimPosition(type, float(leadingNumber(text))), position);
  }

  // updvalue moves the slider to a text's position and reports it as the
  // user's move would; the format types write the position into the image.
  void updvalue_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("reported"); // "" for none
    QTest::newRow("speaker") << 0 << 8 << "1.5dB" << 11 << "1.5dB";
    QTest::newRow("empty text") << 0 << 3 << "" << 8 << "0dB";
    QTest::newRow("input, empty") << 1 << 3 << "" << 10 << "0dB";
    QTest::newRow("format, empty") << 3 << 3 << "" << 0 << "0dB";
    QTest::newRow("beyond the top") << 0 << 8 << "5dB" << 16 << "4dB";
    QTest::newRow("where it stands") << 0 << 11 << "1.5dB" << 11 << "";
    QTest::newRow("LCRS") << 6 << 2 << "-6.5dB" << 13 << "-6.5dB";
  }
  void updvalue() {
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, reported);
    TrimSlider s;
    s.slider.Settype(type);
    s.slider.setValue(start);
    s.log.lines.clear();
    s.trims.fill(99);
    s.slider.updvalue(text);
    QCOMPARE(s.slider.value(), position);
    QCOMPARE(s.log.lines,
             reported.isEmpty() ? QStringList() : QStringList{"setvalue: " + reported});
    for (int i = 0; i < 14; ++i) {
      const bool written = !reported.isEmpty() && inputTrimEntry(type) == i;
      QCOMPARE(int(s.trims[size_t(i)]), written ? position : 99);
    }
  }

  void settype() {
    TrimSlider s;
    s.slider.Settype(0);
    s.slider.Settype(0);
    QCOMPARE(s.log.lines, QStringList{"setminmax: -4dB, +4dB"});
    s.slider.Settype(2); // keeps the range and labels
    QCOMPARE(s.slider.s_type, 2);
    QCOMPARE(s.slider.maximum(), 16);
    s.slider.setValue(3);
    QCOMPARE(s.log.lines, QStringList({"setminmax: -4dB, +4dB", "setvalue: 0dB"}));
  }

  // Narrowing the range moves the slider but reports nothing and writes no
  // trim; the next updvalue reports the position even where it lands on it.
  void typeChangeRaisesNoValueEvent_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("trim"); // where updvalue then puts it: the new top
    QTest::newRow("input to speaker") << 1 << 0 << "4dB";
    QTest::newRow("input to 7.1") << 1 << 5 << "-12dB";
  }
  void typeChangeRaisesNoValueEvent() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, trim);
    TrimSlider s;
    s.slider.Settype(from);
    s.slider.setValue(30);
    s.log.lines.clear();
    s.trims.fill(0);
    s.slider.Settype(to);
    QCOMPARE(s.slider.value(), s.slider.maximum());
    QCOMPARE(s.log.lines.size(), 1);
    QVERIFY(s.log.lines[0].startsWith(QLatin1String("setminmax:")));
    QCOMPARE(s.trims, (std::array<uint8_t, 14>{}));

    s.slider.updvalue(trim);
    QCOMPARE(s.log.lines.last(), QStringLiteral("setvalue: ") + trim);
    QCOMPARE(int(s.trims[size_t(inputTrimEntry(to).value_or(13))]),
             inputTrimEntry(to) ? s.slider.maximum() : 0);
    s.slider.updvalue(trim); // now reported: nothing more
    QCOMPARE(s.log.lines.size(), 2);
  }

  // As the window places them: the grids open with their own Open, the
  // slider steps one position per click in its track and writes the unit
  // image's format trims, and the rename box takes the slider box's place.
  void onTheCalPage() {
    EditorsRig rig;
    auto* grid = rig.get<lbtrim>("lb_out_cal");
    QVERIFY(grid);
    QCOMPARE(grid->hasHeading(), false);
    QCOMPARE(grid->showGrid(), true);
    QCOMPARE(grid->mcol, -1);
    auto* slider = rig.get<slider_cal>("s_cal");
    QCOMPARE(slider->pageStep(), 1);
    QCOMPARE(slider->s_type, 10);
    auto* inputs = rig.get<lbtrim>("lb_in_cal");
    QCOMPARE(inputs->columnCount(), 6); // the unit type's inputs
    QVERIFY(2 * inputs->rowHeight() <= inputs->contentsRect().height());
    slider->Settype(5);
    slider->setValue(24);
    QCOMPARE(int(rig.link.midi7d.inputtrim[11]), 24);
    // The slider sends nothing itself; the page sends the input trims.
    QCOMPARE(rig.traffic.sent,
             QByteArrayList{frame7d(
                 0x44,
                 QByteArray(reinterpret_cast<const char*>(rig.link.midi7d.inputtrim.data()), 14))});

    Form& form = rig.main->form();
    const auto place = [&](const char* name) {
      return form.windowGeometry(rig.get<QWidget>(name));
    };
    QCOMPARE(place("gbrename"), QRect(17, 566, 578, 60));
    QCOMPARE(place("tbcellname"), QRect(17 + 95, 566 + 25, 194, 29));
    QCOMPARE(place("kcalset"), QRect(17 + 320, 566 + 24, 71, 30));
    QCOMPARE(place("gbcal"), QRect(17, 566, 578, 60));
    rig.main->setContentSize(QSize(874, 783));
    QCOMPARE(place("gbrename"), QRect(17, 666, 678, 60));
    QCOMPARE(place("gbcal"), QRect(17, 666, 678, 60));
    QCOMPARE(place("kcalset"), QRect(437, 690, 71, 30));
  }
};
KZM1_TEST(CalControlsTest)
#include "cal_controls_test.moc"
