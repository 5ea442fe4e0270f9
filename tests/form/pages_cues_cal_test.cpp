// The pages Cues, Auto, Ravon, Lumex and Cal as designed: places at creation
// and after the window grows, nothing clipped by its box, the arrays and
// their creation order, the state at creation, the texts, and the controls
// that leave their box.

#include "form/design_tables.h"
#include "form/group_box.h"
#include "form/label.h"
#include "form/radio_button.h"
#include "form/tab_panel.h"
#include "form/text_area.h"
#include "form_fixture.h"
#include "support/test_registry.h"

#include <QTest>

using namespace kzm1;
using kzm1test::FormFixture;
using kzm1test::nameOf;

namespace {

// Design pages are 1-based: 8 to 12 are Cues, Auto, Ravon, Lumex and Cal, and tab index page − 1
// selects one, so 8 is Auto and 11 is Cal.
constexpr int kFirstPage = 8, kLastPage = 12;

// With 12 pages, the lower bound alone is enough, and window controls on page 0 fall outside it.
bool onPagesCuesToCal(const ControlDesign* d) { return d->page >= kFirstPage; }

// The place of a control in the design order.
int orderOf(const FormFixture& f, const char* name, int32_t index = kNoIndex) {
  // find throws for an unknown name or a missing index, so a wrong argument fails the test.
  return f.form->design(f.form->find(QString::fromLatin1(name), index))->order;
}

} // namespace

class PagesCuesToCalTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Window coordinates at creation and after the window grows by 100 x 100.
  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("grown");
    const int none = kNoIndex;
    // Cues: only the right-hand preset keys move.
    QTest::newRow("sls[0]") << "sls" << 0 << QRect(20, 116, 76, 29) << QRect(20, 116, 76, 29);
    QTest::newRow("q3[1] off its column")
        << "q3" << 1 << QRect(108, 346, 76, 29) << QRect(108, 346, 76, 29);
    QTest::newRow("ql[4]") << "ql" << 4 << QRect(536, 346, 86, 29) << QRect(536, 346, 86, 29);
    QTest::newRow("GroupBox21") << "GroupBox21" << none << QRect(13, 399, 642, 155)
                                << QRect(13, 399, 642, 155);
    QTest::newRow("kcues[0]") << "kcues" << 0 << QRect(31, 429, 123, 30) << QRect(31, 429, 123, 30);
    // The right-hand preset keys are anchored right, so 512 becomes 612 and the width stays 123.
    QTest::newRow("kcues[3] follows the right edge")
        << "kcues" << 3 << QRect(512, 429, 123, 30) << QRect(612, 429, 123, 30);
    QTest::newRow("kcues[11]") << "kcues" << 11 << QRect(512, 511, 123, 30)
                               << QRect(612, 511, 123, 30);
    // Auto.
    QTest::newRow("GroupBox22") << "GroupBox22" << none << QRect(20, 420, 638, 155)
                                << QRect(20, 420, 638, 155);
    QTest::newRow("kauto[7]") << "kauto" << 7 << QRect(518, 490, 123, 30)
                              << QRect(618, 490, 123, 30);
    QTest::newRow("kauto[10]") << "kauto" << 10 << QRect(358, 532, 123, 30)
                               << QRect(358, 532, 123, 30);
    QTest::newRow("kexttb[4]") << "kexttb" << 4 << QRect(582, 262, 76, 29)
                               << QRect(582, 262, 76, 29);
    // Ravon: only the note grows.
    QTest::newRow("led[0]") << "led" << 0 << QRect(73, 323, 22, 22) << QRect(73, 323, 22, 22);
    QTest::newRow("led2[0]") << "led2" << 0 << QRect(72, 378, 22, 22) << QRect(72, 378, 22, 22);
    QTest::newRow("rb_listen[2]") << "rb_listen" << 2 << QRect(408, 378, 100, 20)
                                  << QRect(408, 378, 100, 20);
    // Anchored on all edges, the note takes the full growth: 680 to 780 wide and 159 to 259 high.
    QTest::newRow("TextArea4") << "TextArea4" << none << QRect(59, 442, 680, 159)
                               << QRect(59, 442, 780, 259);
    // Lumex: only the note grows.
    QTest::newRow("klumexfmt[9]") << "klumexfmt" << 9 << QRect(130, 392, 70, 35)
                                  << QRect(130, 392, 70, 35);
    QTest::newRow("pulumex") << "pulumex" << none << QRect(237, 359, 138, 20)
                             << QRect(237, 359, 138, 20);
    QTest::newRow("TextArea3") << "TextArea3" << none << QRect(32, 507, 710, 114)
                               << QRect(32, 507, 810, 214);
    // Cal: a control in a box keeps its offset in it.
    QTest::newRow("lb_out_cal grows")
        << "lb_out_cal" << none << QRect(28, 80, 710, 170) << QRect(28, 80, 810, 270);
    QTest::newRow("lb_in_cal widens, moves down")
        << "lb_in_cal" << none << QRect(28, 303, 709, 42) << QRect(28, 403, 809, 42);
    QTest::newRow("s_cal") << "s_cal" << none << QRect(77, 595, 377, 23) << QRect(77, 695, 477, 23);
    QTest::newRow("t_cal") << "t_cal" << none << QRect(512, 589, 68, 29) << QRect(612, 689, 68, 29);
    QTest::newRow("s_min") << "s_min" << none << QRect(24, 589, 50, 29) << QRect(24, 689, 50, 29);
    // The radio member keeps its offset in gb_head, which moves down 100 without moving across.
    QTest::newRow("rbheadroom[4] with gb_head")
        << "rbheadroom" << 4 << QRect(212, 405, 53, 20) << QRect(212, 505, 53, 20);
    QTest::newRow("rb0fs[3]") << "rb0fs" << 3 << QRect(355, 413, 73, 20) << QRect(355, 513, 73, 20);
    // GroupBox32 moves right and down, and kCal moves with it by 100 each way.
    QTest::newRow("kCal with GroupBox32")
        << "kCal" << none << QRect(622, 388, 115, 37) << QRect(722, 488, 115, 37);
    QTest::newRow("kcalset with gbrename")
        << "kcalset" << none << QRect(338, 558, 71, 30) << QRect(438, 658, 71, 30);
    QTest::newRow("tbcellname") << "tbcellname" << none << QRect(113, 559, 194, 29)
                                << QRect(113, 659, 194, 29);
    QTest::newRow("trim_mono on the page")
        << "trim_mono" << none << QRect(39, 502, 100, 20) << QRect(39, 602, 100, 20);
    QTest::newRow("ksolodefeat") << "ksolodefeat" << none << QRect(623, 572, 115, 37)
                                 << QRect(723, 672, 115, 37);
    QTest::newRow("BevelButton13")
        << "BevelButton13" << none << QRect(640, 500, 60, 22) << QRect(740, 600, 60, 22);
  }
  void geometry() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, designed);
    QFETCH(QRect, grown);
    FormFixture f;
    f.build();
    QWidget* w = f.form->widget(name, index);
    QCOMPARE(f.form->windowGeometry(w), designed);
    // Growing to 874 x 783 adds 100 to each side; shrinking back must restore the design exactly.
    f.resizeWindow(874, 783);
    QCOMPARE(f.form->windowGeometry(w), grown);
    f.resizeWindow(774, 683);
    QCOMPARE(f.form->windowGeometry(w), designed);
  }

  // Qt clips a control to its parent: every control of these pages lies
  // wholly inside the widget that holds it, as designed and in a grown window.
  void nothingClipped() {
    FormFixture f;
    f.build();
    const auto check = [&] {
      for (QObject* o : f.form->controls()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !onPagesCuesToCal(f.form->design(o))) continue;
        // geometry() is in parent coordinates, so it is compared with the parent's own rect.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(nameOf(o)));
      }
    };
    check();
    // This grows the window by 200 x 100, beyond the geometry rows, to catch a control that
    // outgrows its box.
    f.resizeWindow(974, 783);
    check();
    // A key that leaves its box stands above it.
    QWidget* key = f.w("kcues", 7);
    QWidget* box = f.w("GroupBox21");
    // The key that leaves its box shares the box's parent instead of being its child, and comes
    // later in children(), so Qt paints it above the box.
    QCOMPARE(key->parentWidget(), box->parentWidget());
    QVERIFY(key->parentWidget()->children().indexOf(box) <
            key->parentWidget()->children().indexOf(key));
  }

  // Members of a box placed beside it still hide, show and move with it.
  void keysBesideTheirBox() {
    FormFixture f;
    f.build();
    // Tab index 8 is design page 9, Auto.
    f.form->find<TabPanel>(QStringLiteral("TabPanel1"))->setValue(8); // Auto
    QWidget* box = f.w("GroupBox22");
    QWidget* key = f.w("kauto", 3);
    box->hide();
    // The keys are not the box's children, yet hiding the box hides them for isShown.
    QVERIFY(!f.form->isShown(key));
    QVERIFY(!f.form->isShown(f.w("kauto", 2)));
    box->show();
    QVERIFY(!key->isHidden());
    // The box moves from its designed left of 20 to 30, and each key keeps its offset, shifting 10
    // px right.
    f.form->setLeft(box, 30);
    QCOMPARE(f.form->windowGeometry(key).left(), 528);
    QCOMPARE(f.form->windowGeometry(f.w("kauto", 2)).left(), 368);
    // A key the program hid stays hidden when its box shows again.
    key->hide();
    box->hide();
    box->show();
    // Showing the box does not override a key's own hidden flag.
    QVERIFY(key->isHidden());
  }

  void arrays() {
    FormFixture f;
    f.build();
    QStringList created;
    for (QObject* o : f.form->controls())
      if (QStringList{"led", "led2", "klumexfmt"}.contains(o->objectName())) created << nameOf(o);
    // Creation follows design order: four klumexfmt members out of index order, led members split
    // around all eight led2 members, then led[2] and led[0].
    QCOMPARE(created, QStringList({"klumexfmt[2]", "klumexfmt[5]", "klumexfmt[9]", "klumexfmt[6]",
                                   "led[1]", "led[3]", "led[4]", "led[5]", "led[6]", "led2[7]",
                                   "led2[6]", "led2[5]", "led2[4]", "led2[3]", "led2[2]", "led2[1]",
                                   "led2[0]", "led[2]", "led[0]"}));
    // klumexfmt has only members 2, 5, 6 and 9, so each gap is out of range.
    for (int i : {0, 1, 3, 4, 7, 8})
      QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("klumexfmt"), i));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("led"), 7));
    // led and led2 are separate arrays; only led2, found here without regard to case, has a member
    // 7.
    QVERIFY(f.form->find(QStringLiteral("LED2"), 7));
    // Each index here is one past the highest member of its array.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("rb_listen"), 3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("rb0fs"), 4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("spkcount"), 3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("kcues"), 12));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(QStringLiteral("kexttb"), 5));
  }

  // Where these pages stand in the window's one creation order.
  void designOrder() {
    FormFixture f;
    f.build();
    const auto& all = f.form->controls();
    QStringList third; // the third step of thirty: places 61-90
    // Zero-based positions 60 to 89 are order places 61 to 90.
    for (size_t i = 60; i < 90; ++i) third << nameOf(all[i]);
    QStringList expected;
    const auto row = [&](const char* name, int from, int to) {
      for (int i = from; i <= to; ++i) expected << QStringLiteral("%1[%2]").arg(name).arg(i);
    };
    // The rows add 6 + 1 + 6 + 5 + 6 + 6 = 30 entries, one slsin member standing between sls and
    // hp.
    row("sls", 0, 5);
    row("slsin", 0, 0);
    row("hp", 0, 5);
    row("slsin", 1, 5);
    row("q1", 0, 5);
    row("q2", 0, 5);
    QCOMPARE(third, expected);

    QVERIFY(orderOf(f, "klumexfmt", 2) < 61);
    for (const auto& [name, index] :
         {std::pair{"kcues", 11}, std::pair{"rb_listen", 2}, std::pair{"led2", 7}})
      QVERIFY(orderOf(f, name, index) < orderOf(f, "BevelButton6", 14));
    QVERIFY(orderOf(f, "kauto", 0) > orderOf(f, "BevelButton7", 12));
    QVERIFY(orderOf(f, "kexttb", 0) < orderOf(f, "comtype", 1));
    // Every array member on the Cal page falls between comtype[0] and gbpreset[0] in order.
    for (const ControlDesign* d : mainWindowDesigns())
      if (d->page == kLastPage && d->index != kNoIndex)
        QVERIFY2(d->order > orderOf(f, "comtype", 0) && d->order < orderOf(f, "gbpreset", 0),
                 d->name);
    QVERIFY(orderOf(f, "Label16") > orderOf(f, "lstate"));
    QVERIFY(orderOf(f, "BevelButton10") > orderOf(f, "Label16"));
  }

  // At creation every control of these pages is enabled, and only the Cal
  // page's two boxes (and what they hold) are hidden.
  void stateAtCreation() {
    FormFixture f;
    f.build();
    QStringList hidden;
    for (QObject* o : f.form->controls()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || !onPagesCuesToCal(f.form->design(o))) continue;
      QVERIFY2(w->isEnabled(), qPrintable(nameOf(o)));
      // Only a control's own flag is collected, so the children of a hidden box do not appear
      // themselves.
      if (w->isHidden()) hidden << nameOf(o);
    }
    QCOMPARE(hidden, QStringList({"gbcal", "gbrename"}));
    // kLastPage - 1 is tab index 11, the Cal page.
    f.form->find<TabPanel>(QStringLiteral("TabPanel1"))->setValue(kLastPage - 1);
    QVERIFY(!f.form->isShown(f.w("s_cal")));
    QVERIFY(!f.form->isShown(f.w("kcalset")));
    // A Cal control outside both hidden boxes is shown once its page is current.
    QVERIFY(f.form->isShown(f.w("BevelButton13")));

    // The helper returns the indexes of the members whose value is on, in the order asked.
    const auto selected = [&](const char* set, std::initializer_list<int> members) {
      QList<int> on;
      for (int i : members)
        if (f.form->find<RadioButton>(QString::fromLatin1(set), i)->value()) on << i;
      return on;
    };
    QCOMPARE(selected("rbheadroom", {0, 1, 2, 3, 4, 5}), QList<int>{0});
    QCOMPARE(selected("rb0fs", {0, 1, 2, 3}), QList<int>{0});
    QCOMPARE(selected("rb_speak", {0, 1, 2}), QList<int>{0});
    // No rb_listen member starts selected.
    QCOMPARE(selected("rb_listen", {0, 1, 2}), QList<int>{});
    QCOMPARE(f.w("s_cal")->property("value").toInt(), 8);
    QCOMPARE(f.w("s_cal")->property("maximum").toInt(), 16);
    QCOMPARE(f.w("pulumex")->property("currentText").toString(), QStringLiteral("Off"));
    QCOMPARE(f.w("tpass")->property("echoMode").toInt(), 2); // QLineEdit::Password
  }

  void texts() {
    FormFixture f;
    f.build();
    QCOMPARE(f.form->find<TextArea>(QStringLiteral("TextArea3"))->toPlainText(),
             QStringLiteral("Connect directly to  Lumex, you can read the current settings and "
                            "save new settings. O/P 5&6 Links must be set in the LUMEX and in "
                            "this program\n\nYou can save the Lumex settings to disc for later "
                            "recall. "));
    QCOMPARE(f.form->find<TextArea>(QStringLiteral("TextArea4"))->toPlainText(),
             QStringLiteral("Connect to Ravon via USB\nThe three hardware options should be set "
                            "to suit your installation and can only be set in Ravon using this "
                            "program.\nNo LFE - Add the LFE Input to L+R O/Ps\nNo Center- Add "
                            "the Center input to L+R O/Ps\nNo Rear Speakers - Add Lb to Ls and "
                            "Rb to Rs"));
    const QStringList tips{
        "gb_head",
        "Allow for Digital Equalizers in speaker chain",
        "Gb_0fs",
        "Set Studio Nominal analog level for 0dBFS",
        "s_min",
        "Decrement Trim",
        "s_max",
        "Increment trim",
        "trim_51",
        "Surround attenuation when monitoring 5.1 on speakers set up for 7.1, "
        "Atmos or Auro ",
        "trim_71",
        "&.1 surround attenuation when monitoring 7.1 on speakers set up for Atmos "
        "or Auro",
        "trim_mono",
        "Mono Attenuation"};
    // The list holds name and tip pairs, so i steps by 2 and i + 1 is the tip.
    for (qsizetype i = 0; i < tips.size(); i += 2)
      QCOMPARE(f.form->widget(tips[i])->toolTip(), tips[i + 1]);
    for (int i = 0; i < 3; ++i)
      QCOMPARE(f.w("spkcount", i)->toolTip(), QStringLiteral("Number of Speakers"));
    QVERIFY(!f.w("trim_lcrs")->toolTip().isEmpty());
    QStringList withTips;
    for (QObject* o : f.form->controls()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && onPagesCuesToCal(f.form->design(o)) && !w->toolTip().isEmpty())
        withTips << nameOf(o);
    }
    // The 7 named tips, the 3 spkcount members and trim_lcrs make 11, so no other control of these
    // pages has a tip.
    QCOMPARE(withTips.size(), 11);
    QCOMPARE(f.w("t_cal")->font().pixelSize(), 20);
    // The headings keep their whole line in whatever face the platform has.
    for (const char* name : {"Label15", "Label16"}) {
      auto* heading = f.form->find<Label>(QString::fromLatin1(name));
      QCOMPARE(heading->font().pixelSize(), 20);
      // shownFont may be smaller than the designed 20 px so that the whole line fits, but it stays
      // at 15 px or more.
      QVERIFY(QFontMetrics(heading->shownFont()).horizontalAdvance(heading->text()) <=
              heading->contentsRect().width());
      QVERIFY(heading->shownFont().pixelSize() >= 15);
    }
    QCOMPARE(f.w("rb0fs", 2)->property("text").toString(), QStringLiteral("+18dB"));
    QCOMPARE(f.w("gbcal")->property("title").toString(), QStringLiteral("Calibrate :"));
  }

  // Captions that later take typed text show an "&" as itself.
  void literalCaptions() {
    FormFixture f;
    f.build();
    auto* speak = f.form->find<RadioButton>(QStringLiteral("rb_speak"), 1);
    // caption() returns the text as given, while text() doubles each "&" so that Qt does not take
    // it as a shortcut mark.
    speak->setCaption(QStringLiteral("Front & Side"));
    QCOMPARE(speak->caption(), QStringLiteral("Front & Side"));
    QCOMPARE(speak->text(), QStringLiteral("Front && Side")); // Qt shows "&&" as one "&"
    for (const char* name : {"gbcal", "gbrename"}) {
      auto* box = f.form->find<GroupBox>(QString::fromLatin1(name));
      // Group box titles double "&" in the same way.
      box->setCaption(QStringLiteral("Rename: 'L&R' Output "));
      QCOMPARE(box->title(), QStringLiteral("Rename: 'L&&R' Output "));
    }
  }

  // A text area holds styled text and passes the Tab key on to the focus.
  void textAreaTab() {
    FormFixture f;
    f.build();
    auto* note = f.form->find<TextArea>(QStringLiteral("TextArea3"));
    const QString before = note->toPlainText();
    QVERIFY(note->tabChangesFocus());
    QVERIFY(note->acceptRichText());
    // With tabChangesFocus, Tab moves the focus on instead of typing, so the text is unchanged.
    QTest::keyClick(note, Qt::Key_Tab);
    QCOMPARE(note->toPlainText(), before);
  }
};
KZM1_TEST(PagesCuesToCalTest)
#include "pages_cues_cal_test.moc"
