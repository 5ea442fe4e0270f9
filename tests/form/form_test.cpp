// The form engine over the window's real designs: lookup, creation order,
// placement, anchors, visibility, wiring, opening and focus order.

#include "form/check_box.h"
#include "form/design_tables.h"
#include "form/radio_button.h"
#include "form/tab_panel.h"
#include "form_fixture.h"
#include "support/test_registry.h"

#include <QTabBar>
#include <QTest>

using namespace kzm1;
using kzm1test::FormFixture;
using kzm1test::nameOf;

// Each slot builds its own FormFixture, so no control, call record or window size carries from one
// test to the next; Qt Test feeds the rows of an X_data slot to the slot X.
class FormTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // The checked lookup: a control, or an error for a name no design has, an
  // index the array lacks or an array named without one.
  void lookup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // Design spelling, "logic" or "range" (what is thrown).
    QTest::addColumn<QString>("found");
    // kNoIndex is copied into a plain int so that it streams into the int column like any other
    // index.
    const int none = kNoIndex;
    // BevelButton6 is an array whose only member is 14: index 0 is out of range, and naming it
    // without an index is the logic error.
    QTest::newRow("single member") << "BevelButton6" << 14 << "BevelButton6";
    QTest::newRow("index it lacks") << "BevelButton6" << 0 << "range";
    QTest::newRow("array without index") << "BevelButton6" << none << "logic";
    // Lookup ignores case, but the object keeps the spelling its design gave it.
    QTest::newRow("other case") << "bevelBUTTON6" << 14 << "BevelButton6";
    QTest::newRow("gnames 0") << "gnames" << 0 << "gnames";
    // Designs spelled gnames and Gnames meet in one array because names ignore case; member 0
    // keeps its own spelling and members 1 and 3 keep the other.
    QTest::newRow("Gnames as gnames 1") << "gnames" << 1 << "Gnames";
    QTest::newRow("Gnames as gnames 3") << "gnames" << 3 << "Gnames";
    QTest::newRow("gnames 4") << "gnames" << 4 << "range";
    QTest::newRow("plain control") << "SHOWMIDI" << none << "showmidi";
    QTest::newRow("plain control with an index") << "showmidi" << 0 << "logic";
    QTest::newRow("typo") << "showmdi" << none << "logic";
    QTest::newRow("window control") << "ksize" << 3 << "ksize";
    QTest::newRow("timer") << "timer1" << none << "Timer1";
    // LED2 finds the array whose objects are spelled led2.
    QTest::newRow("array on a later page") << "LED2" << 7 << "led2";
  }
  void lookup() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, found);
    FormFixture f;
    f.build();
    // std::out_of_range derives from std::logic_error, so a "logic" row would also pass if find
    // threw out_of_range; only the "range" rows pin the narrower type.
    if (found == QLatin1String("logic")) {
      QVERIFY_THROWS_EXCEPTION(std::logic_error, f.form->find(name, index));
      return;
    }
    if (found == QLatin1String("range")) {
      QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.form->find(name, index));
      return;
    }
    QObject* o = f.form->find(name, index);
    QVERIFY(o);
    QCOMPARE(o->objectName(), found);
    // A plain control reports kNoIndex, which is the index its rows pass.
    QCOMPARE(controlIndex(o), index);
  }

  void pagesHoldTheirControls() {
    // The thirteen tables sum to 26+28+49+14+8+1+1+9+54+48+30+15+46 = 329, the control count that
    // creationOrder expects from build.
    QCOMPARE(connectPageDesigns().size(), size_t(26));
    QCOMPARE(presetPageDesigns().size(), size_t(28));
    QCOMPARE(userKeysPageDesigns().size(), size_t(49));
    QCOMPARE(namesPageDesigns().size(), size_t(14));
    QCOMPARE(setIpPageDesigns().size(), size_t(8));
    QCOMPARE(helpPageDesigns().size(), size_t(1));
    QCOMPARE(metersPageDesigns().size(), size_t(1));
    QCOMPARE(windowDesigns().size(), size_t(9));
    QCOMPARE(cuesPageDesigns().size(), size_t(54));
    QCOMPARE(autoPageDesigns().size(), size_t(48));
    QCOMPARE(ravonPageDesigns().size(), size_t(30));
    QCOMPARE(lumexPageDesigns().size(), size_t(15));
    QCOMPARE(calPageDesigns().size(), size_t(46));
    for (const ControlDesign* d : mainWindowDesigns()) {
      // This bounds each order by the control count; it does not check that orders are distinct.
      QVERIFY2(d->order >= 1 && d->order <= 329, d->name);
      // Method names are built from these event names by Form::methodName, so an empty one would
      // make a bare name.
      for (const char* e : d->events) QVERIFY(!QByteArray(e).isEmpty());
    }
  }

  void creationOrder() {
    FormFixture f;
    f.build();
    // controls() lists objects in creation order, which follows the designs' order fields rather
    // than their table positions.
    const auto& all = f.form->controls();
    QCOMPARE(all.size(), size_t(329));
    QCOMPARE(nameOf(all[0]), QStringLiteral("TabPanel1"));
    QCOMPARE(nameOf(all[10]), QStringLiteral("Timer1"));
    QCOMPARE(nameOf(all[11]), QStringLiteral("UDPSocket1"));
    QStringList last;
    // With 329 controls, i runs over 323 to 328; the ksize members come out as 0, 1, 3, 2 because
    // creation follows design order, not index.
    for (size_t i = all.size() - 6; i < all.size(); ++i) last << nameOf(all[i]);
    QCOMPARE(last,
             QStringList({"kclose", "ksend", "ksize[0]", "ksize[1]", "ksize[3]", "ksize[2]"}));

    QStringList selectors;
    for (QObject* o : all)
      if (o->objectName() == QLatin1String("puser")) selectors << nameOf(o);
    // The 18 puser members are created out of index order, starting at 15 and ending at 9, yet
    // find still reaches each by its own index.
    QCOMPARE(selectors.size(), 18);
    QCOMPARE(selectors.first(), QStringLiteral("puser[15]"));
    QCOMPARE(selectors.last(), QStringLiteral("puser[9]"));
    for (int i = 0; i < 18; ++i)
      QCOMPARE(controlIndex(f.form->find(QStringLiteral("puser"), i)), i);
    QCOMPARE(controlIndex(f.form->find(QStringLiteral("showmidi"))), kNoIndex);

    // A later control lies above an earlier one of the same parent.
    QWidget* back = f.w("back");
    // Qt paints later children of a parent above earlier ones, so back, created before lstate,
    // must stand lower in children().
    QVERIFY(back->parentWidget()->children().indexOf(back) <
            back->parentWidget()->children().indexOf(f.w("lstate")));
    // Controls drawn on the oval are made its children rather than the page's.
    QCOMPARE(f.w("puser", 15)->parentWidget(), f.w("Oval1"));
    QCOMPARE(f.w("Oval2")->parentWidget(), f.w("Oval1"));
  }

  // Every control stands where its design puts it, in window coordinates,
  // whatever its parent, and on the design's page.
  void placedInWindowCoordinates() {
    FormFixture f;
    f.build();
    auto* tabs = f.form->find<TabPanel>(QStringLiteral("TabPanel1"));
    // Pages here are 0-based, while a design's page is 1-based with 0 for none, hence the d->page
    // - 1 below.
    QCOMPARE(tabs->pageCount(), 12);
    // The first page's top must lie within 37 px of the window's top.
    QVERIFY(tabs->page(0)->mapTo(&f.window, QPoint()).y() <= 37);
    QVERIFY(tabs->tabBar()->sizeHint().width() <= 749);
    int placed = 0;
    for (QObject* o : f.form->controls()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w) continue;
      const ControlDesign* d = f.form->design(o);
      // windowGeometry maps through every parent, so a control nested in a box or an oval still
      // reads back its design's window rectangle.
      QCOMPARE(f.form->windowGeometry(w), QRect(d->left, d->top, d->width, d->height));
      if (d->page > 0) QVERIFY2(tabs->page(d->page - 1)->isAncestorOf(w), d->name);
      ++placed;
    }
    // Two of the 329 controls are not widgets and are skipped by the cast.
    QCOMPARE(placed, 327);
  }

  void designFieldsApplied() {
    FormFixture f;
    f.build();
    QCOMPARE(f.w("ipaddr")->isEnabled(), false);
    QCOMPARE(f.w("ipaddr")->font().pixelSize(), 14);
    QCOMPARE(f.w("ksend1")->font().pixelSize(), 12);
    QCOMPARE(f.w("psetkzm1", 0)->isEnabled(), false);
    QCOMPARE(f.w("psetkzm1", 1)->isEnabled(), true);
    // The member's y plus its parent's y equals the designed top 348 less the second page's top,
    // so its parent stands straight on that page.
    QCOMPARE(f.w("kdelete", 3)->y() + f.w("kdelete", 3)->parentWidget()->y(), 348 - tabsTop(f));
    QCOMPARE(f.w("kzm1pset", 2)->toolTip(),
             QStringLiteral("Save/Update This preset from the KZM-1"));
    QCOMPARE(f.w("kview")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.w("GroupBox23")->property("title").toString(), QStringLiteral("KZM-1 Unit  Name"));
    QCOMPARE(f.w("net")->property("currentText").toString(), QStringLiteral("Default"));
    QCOMPARE(f.w("showmidi")->property("caption").toString(), QStringLiteral("Caption"));
    QCOMPARE(f.w("showmidi")->property("litcolor").value<QColor>(), QColor(0x80, 0xFF, 0x80));
    // Build leaves textsize at 0; opening later sets it to 14.
    QCOMPARE(f.w("showmidi")->property("textsize").toInt(), 0);
    QVERIFY(f.form->find<RadioButton>(QStringLiteral("comtype"), 0)->isChecked());
    QVERIFY(!f.form->find<RadioButton>(QStringLiteral("comtype"), 1)->isChecked());
  }

  void helpPageText() {
    const QStringList lines{
        "KZM-1",
        "Use the USB port on the KZM-1 to configure, load and save the User keys.",
        "",
        "Ensure that the KZM-1 midi port is selected",
        "",
        "On the KZM-1 panel you can program the ",
        "",
        "1) User keys, User store names, GPO3 Name",
        "2) Speaker, Meter, Input and Output Names ",
        "",
        "Factory Default keys",
        "1) With Talkback and Listen Back",
        "3( With Talkback Only",
        "3) Without Talkback or Listen back"};
    FormFixture f;
    f.build();
    // The design holds the lines joined by '\r'; the label shows them joined by '\n', and each
    // line is compared exactly as designed.
    QCOMPARE(QString::fromLatin1(f.form->design(f.w("Label2"))->text),
             lines.join(QLatin1Char('\r')));
    QCOMPARE(f.w("Label2")->property("text").toString(), lines.join(QLatin1Char('\n')));
    QCOMPARE(f.w("Label2")->property("wordWrap").toBool(), true);
  }

  // Anchors follow the parent's edges, for hidden pages and group boxes too.
  void anchors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // The rows grow the window from 774 x 683 to 874 x 763.
    QTest::addColumn<QRect>("change"); // dx, dy, dw, dh when the window grows 100 x 80
    const int none = kNoIndex;
    // Anchored on all four edges, TabPanel1 takes the full growth in both width and height.
    QTest::newRow("TabPanel1 all edges") << "TabPanel1" << none << QRect(0, 0, 100, 80);
    QTest::newRow("corerev moves down") << "corerev" << none << QRect(0, 80, 0, 0);
    QTest::newRow("mainrev moves down") << "mainrev" << none << QRect(0, 80, 0, 0);
    // Anchored left, right and bottom, GroupBox5 widens by 100 and moves down by 80 while keeping
    // its height.
    QTest::newRow("GroupBox5 widens, moves down") << "GroupBox5" << none << QRect(0, 80, 100, 0);
    QTest::newRow("kreadeprom right edge") << "kreadeprom" << none << QRect(100, 80, 0, 0);
    QTest::newRow("showmidi widens") << "showmidi" << none << QRect(0, 0, 100, 0);
    QTest::newRow("kview right edge") << "kview" << none << QRect(100, 0, 0, 0);
    // The parent box is hidden, but its child still widens with it.
    QTest::newRow("lbenetcom in hidden GBEnet") << "lbenetcom" << none << QRect(0, 0, 100, 0);
    // A control with no anchors keeps its place and size.
    QTest::newRow("ksend1 anchored nowhere") << "ksend1" << none << QRect(0, 0, 0, 0);
    QTest::newRow("lb_names keeps height") << "lb_names" << none << QRect(0, 0, 100, 0);
    QTest::newRow("lb_input widens in Gnames[1]") << "lb_input" << none << QRect(0, 0, 100, 0);
    QTest::newRow("TextArea1 moves down") << "TextArea1" << none << QRect(0, 80, 100, 0);
    QTest::newRow("GroupBox14 moves right") << "GroupBox14" << none << QRect(100, 0, 0, 0);
    QTest::newRow("lb_qin with Gnames[3]") << "lb_qin" << none << QRect(100, 0, 0, 0);
    QTest::newRow("TF_name with GroupBox23") << "TF_name" << none << QRect(100, 0, 0, 0);
    QTest::newRow("back left and bottom") << "back" << none << QRect(0, 80, 0, 0);
    QTest::newRow("puser on back") << "puser" << 15 << QRect(0, 80, 0, 0);
    // A preset page member keeps its design place.
    QTest::newRow("preset page stays") << "kdelete" << 5 << QRect(0, 0, 0, 0);
    QTest::newRow("TextArea2 widens") << "TextArea2" << none << QRect(0, 0, 100, 0);
    QTest::newRow("kclose") << "kclose" << none << QRect(100, 80, 0, 0);
    // ksize[2] is hidden, yet it still follows the right and bottom edges.
    QTest::newRow("ksize hidden") << "ksize" << 2 << QRect(100, 80, 0, 0);
  }
  void anchors() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, change);
    FormFixture f;
    f.build();
    QWidget* w = f.form->widget(name, index);
    const QRect before = f.form->windowGeometry(w);
    f.resizeWindow(874, 763);
    const QRect after = f.form->windowGeometry(w);
    // Each field of the rectangle carries an edge's change, not a position.
    QCOMPARE(QRect(after.x() - before.x(), after.y() - before.y(), after.width() - before.width(),
                   after.height() - before.height()),
             change);
    // Shrinking back restores the design.
    f.resizeWindow(774, 683);
    // The round trip must give the very same rectangle, so growing and then shrinking leaves no
    // drift.
    QCOMPARE(f.form->windowGeometry(w), before);
  }

  // A place set by code stays; later anchoring works from it.
  void anchorsKeepRunTimeGeometry() {
    FormFixture f;
    f.build();
    QWidget* area = f.w("TextArea5"); // left, right, bottom
    // setHeight keeps the top at 473; the bottom anchor now works from this height of 50.
    f.form->setHeight(area, 50);
    QCOMPARE(f.form->windowGeometry(area), QRect(17, 473, 709, 50));
    // The window grows by 100 x 30, so the bottom anchor moves the top from 473 to 503 and the
    // side anchors widen 709 to 809.
    f.resizeWindow(874, 713);
    QCOMPARE(f.form->windowGeometry(area), QRect(17, 503, 809, 50));
    QWidget* box = f.w("GBEnet"); // hidden; its children follow its new size
    // GBEnet is hidden, but a width set by code still reaches its children through their anchors.
    f.form->setWidth(box, 807);
    QCOMPARE(f.form->windowGeometry(f.w("lbdiscover")).width(), 536 + 100);
    // A setter starts from the kept place, not from the zero width on screen.
    f.resizeWindow(64, 64);
    // Going from 774 to 64 wide takes away 710 px, and 709 - 710 = -1 shows as a width of 0.
    QCOMPARE(f.form->windowGeometry(area).width(), 0);
    f.form->setTop(area, 10);
    f.resizeWindow(774, 683);
    // setTop 10 was made at height 64, so restoring 683 adds 619: top 629, and the width returns
    // to 709 from the kept place.
    QCOMPARE(f.form->windowGeometry(area), QRect(17, 629, 709, 50));
  }

  // isHidden is a widget's own flag; isShown also needs every ancestor shown and the control's
  // page current.
  void visibility() {
    FormFixture f;
    f.build();
    QWidget* usb = f.w("comtype", 0);
    QVERIFY(!usb->isHidden());      // its own field is on
    QVERIFY(!f.form->isShown(usb)); // GroupBox26 is hidden
    QVERIFY(f.w("GroupBox26")->isHidden());
    QVERIFY(f.form->isShown(f.w("showmidi")));
    QVERIFY(!f.form->isShown(f.w("lb_names"))); // Names is not the current page
    QVERIFY(!f.w("lb_names")->isHidden());
    // puser[8] is hidden by its own field from creation.
    QVERIFY(f.w("puser", 8)->isHidden());
    QVERIFY(f.form->isShown(f.w("kclose")));
    // ksize[0] is one of the window controls, yet it is not shown.
    QVERIFY(!f.form->isShown(f.w("ksize", 0)));
    // Tab index 3 is the fourth page, the one holding lb_names.
    f.form->find<TabPanel>(QStringLiteral("TabPanel1"))->setValue(3);
    QVERIFY(f.form->isShown(f.w("lb_names")));
    QVERIFY(!f.form->isShown(f.w("showmidi")));
    // kclose lies outside the pages, so a page change leaves it shown.
    QVERIFY(f.form->isShown(f.w("kclose")));
  }

  // Applying a design runs no method; afterwards a change made by code does
  // raise the control's events.
  void wiring() {
    FormFixture f;
    // Recorders are registered before build, so every wired event finds its method when build
    // connects it.
    f.record(f.wiredMethods());
    f.build();
    // Applying the designs, including checked radio buttons and current texts, raised nothing.
    QCOMPARE(f.calls, QStringList());

    // Setting member 1 clears member 0 of the same set, yet only member 1's action is recorded.
    f.form->find<RadioButton>(QStringLiteral("comtype"), 1)->setValue(true);
    QCOMPARE(f.calls, QStringList({"comtype_Action[1]"})); // not for the member it cleared
    f.calls.clear();
    f.form->find<CheckBox>(QStringLiteral("lumex"))->setValue(true);
    // Checking and unchecking each raise the action once.
    f.form->find<CheckBox>(QStringLiteral("lumex"))->setValue(false);
    QCOMPARE(f.calls, QStringList({"lumex_Action", "lumex_Action"}));
    f.calls.clear();
    // The page change comes first so that kbank is on the current page, which gives the order
    // Change and then Action.
    f.form->find<TabPanel>(QStringLiteral("TabPanel1"))->setValue(2);
    QTest::mouseClick(f.w("kbank"), Qt::LeftButton);
    QCOMPARE(f.calls, QStringList({"TabPanel1_Change", "kbank_Action"}));
  }

  // Opening runs every control's own Open and then its wired Open, in
  // creation order, for hidden controls and pages not in view too.
  void opening() {
    FormFixture f;
    f.record(f.wiredMethods());
    f.build();
    f.form->openControls();
    // The helper builds "method[i]" entries in the order the list gives the indexes.
    const auto members = [](const char* method, std::initializer_list<int> indexes) {
      QStringList calls;
      for (int i : indexes) calls << QStringLiteral("%1[%2]").arg(method).arg(i);
      return calls;
    };
    // The Auto grid, row by row; rows 1 and 3 run in another column order.
    QStringList grid;
    const QStringList even{"klb1", "klb2", "ksls", "kmain", "kinttb", "kexttb"};
    const QStringList odd{"kinttb", "kmain", "ksls", "klb2", "klb1", "kexttb"};
    for (int row = 0; row < 5; ++row)
      for (const QString& column : row % 2 ? odd : even)
        grid << QStringLiteral("%1_open1[%2]").arg(column).arg(row);
    QStringList presets;
    // Each preset index runs three methods in turn, giving 18 calls interleaved by index rather
    // than grouped by method.
    for (int i = 0; i < 6; ++i)
      presets << members("gbpreset_Open", {i}) << members("kzm1pset_open1", {i})
              << members("psetkzm1_open1", {i});
    // The list follows creation order, and method names keep each design's spelling, such as _Open
    // or _open1; led_open1 appears twice because led[2] and led[0] are created after led2.
    const QStringList expected =
        QStringList{
            "showmidi_open1", "cbtest_Open",   "kvorta_open1",   "net_Open", // cbtest, net: hidden
            "lb_names_Open",  "lb_input_Open", "lb_output_Open", "lb_lumex_Open"} +
        members("klumexfmt_open1", {2, 5, 9, 6}) + QStringList{"klumexsw_open1"} +
        members("led_open1", {1, 3, 4, 5, 6}) + members("led2_open1", {7, 6, 5, 4, 3, 2, 1, 0}) +
        QStringList{"BevelButton6_Open[14]", "BevelButton7_Open[12]"} +
        members("kname_open1", {0, 1, 2, 3, 4}) + grid +
        QStringList{"lb_cues_Open", "lb_qin_Open"} + members("led_open1", {2, 0}) +
        QStringList{"kCal_open1", "krename_open1"} + members("spkcount_Open", {0, 1, 2}) +
        QStringList{"gbrename_Open", "ksolodefeat_open1"} + presets +
        QStringList{"kloadfile_open1"};
    // The comparison is exact, so a missing call, an extra one or any reordering fails.
    QCOMPARE(f.calls, expected);
    QCOMPARE(f.w("aversion1")->property("text").toString().left(9), QStringLiteral("Version: "));
    // Before opening the property read 0, as designFieldsApplied checks.
    QCOMPARE(f.w("showmidi")->property("textsize").toInt(), 14); // the key's own Open
  }

  // The Tab key visits the User Keys page's drawn panel before the strip.
  void focusOrder() {
    FormFixture f;
    f.build();
    QStringList chain;
    // Page 2 is the third tab; the chain runs through the puser keys in their drawn order before
    // the strip's buttons and boxes.
    for (QWidget* w :
         f.form->focusChain(f.form->find<TabPanel>(QStringLiteral("TabPanel1"))->page(2)))
      chain << nameOf(w);
    QCOMPARE(chain,
             QStringList({"puser[15]",  "puser[13]",   "puser[12]", "puser[11]",   "puser[10]",
                          "puser[3]",   "puser[1]",    "puser[14]", "puser[0]",    "puser[2]",
                          "puser[4]",   "puser[5]",    "puser[6]",  "puser[7]",    "puser[16]",
                          "puser[17]",  "puser[8]",    "puser[9]",  "PushButton1", "kreadfile",
                          "kreadfile1", "PushButton2", "GPO3",      "lumex",       "CheckBox1"}));
    chain.clear();
    // A hidden box still yields a chain over its children.
    for (QWidget* w : f.form->focusChain(f.w("GBEnet"))) chain << nameOf(w);
    QCOMPARE(chain, QStringList({"net", "ksend1", "lbdiscover", "lbenetcom"}));
  }

  void buildErrors() {
    FormFixture f;
    const ControlDesign orphan{
        .order = 1, .kind = "Label", .name = "orphan", .page = 1, .parent = "nowhere"};
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.form->build({&orphan}));
    const ControlDesign a{.order = 2, .kind = "Label", .name = "twice", .parent = ""};
    const ControlDesign b{.order = 3, .kind = "Label", .name = "Twice", .parent = ""};
    // Names that differ only in case clash when neither control has an index, unlike the gnames
    // array.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.form->build({&a, &b}));
    const ControlDesign unknown{.order = 4, .kind = "nosuchkind", .name = "u", .parent = ""};
    // An unknown kind with no base cannot be made.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.form->build({&unknown}));
    const ControlDesign based{
        .order = 5, .kind = "nosuchkind", .base = "Label", .name = "v", .parent = ""};
    // With a known base, the control is made as a Label and its name is listed in fallbacks().
    f.form->build({&based});
    QCOMPARE(f.form->fallbacks(), QStringList({"v"}));
  }

  // An own class's design field that the class does not have is a design
  // error; a control made as its base kind takes none of them.
  void ownFieldsMustExist() {
    FormFixture f;
    const ControlDesign key{.order = 1,
                            .kind = "qzkey",
                            .base = "Canvas",
                            .name = "k",
                            .parent = "",
                            .own = {{"litcolor", QColor(0xFF, 0, 0)}, {"nosuchfield", 1}}};
    // qzkey is a known kind here, so its own fields are checked, and nosuchfield fails the build.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.form->build({&key}));
    const ControlDesign based{.order = 2,
                              .kind = "nosuchkind",
                              .base = "Label",
                              .name = "b",
                              .parent = "",
                              .own = {{"nosuchfield", 1}}};
    // Made as its base kind, the control ignores its own fields, so the unknown one raises
    // nothing.
    f.form->build({&based});
    QCOMPARE(f.form->fallbacks(), QStringList({"b"}));
  }

  // A window method has one owner at a time, for as long as its handle lives.
  void methodsHaveOneOwner() {
    MethodRegistry methods;
    int calls = 0;
    {
      // The Registration handle owns x_Action for as long as it lives in this block.
      const Registration r = methods.add(QStringLiteral("x_Action"), [&](QObject*) { ++calls; });
      // The name differs only in case, so it counts as the same method and a second owner is
      // refused.
      QVERIFY_THROWS_EXCEPTION(std::logic_error,
                               (void)methods.add(QStringLiteral("X_action"), [](QObject*) {}));
      // The call ignores case and reaches the recorder once.
      methods.call(QStringLiteral("x_action"), nullptr);
    }
    // With r gone the name is free again, so this call runs nothing and does not throw.
    methods.call(QStringLiteral("x_action"), nullptr);
    QCOMPARE(calls, 1);
    QVERIFY(!methods.has(QStringLiteral("x_Action")));
  }

private:
  // Gives the window y of the second page's top, the offset that designFieldsApplied takes off a
  // design top.
  static int tabsTop(const FormFixture& f) {
    return f.form->find<TabPanel>(QStringLiteral("TabPanel1"))
        ->page(1)
        ->mapTo(&f.window, QPoint())
        .y();
  }
};
KZM1_TEST(FormTest)
#include "form_test.moc"
