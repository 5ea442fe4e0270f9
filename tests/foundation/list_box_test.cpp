#include "foundation/list_box.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <utility>

using kzm1::ListBox;

namespace {

// Lets the views lay out what they put off to the event loop, and deletes
// what waits for it.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list's open editor (a closed one lingers until the event loop turns).
QLineEdit* openEditor(const ListBox& list) {
  for (QLineEdit* e : list.findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}

// A shown list of three columns and three rows in a window, with a field
// after it, recording its events.
struct Fixture {
  Fixture() {
    window.resize(320, 250);
    list.resize(306, 200);
    next.move(0, 210);
    list.setColumnCount(3);
    for (const char* name : {"a", "b", "c"}) list.addRow(QString::fromLatin1(name));
    window.show();
    for (const char* e : {"Change", "CellAction"})
      list.setEventHandler(QString::fromLatin1(e), [this, e](const QVariantList& args) {
        QStringList parts{QString::fromLatin1(e)};
        for (const QVariant& a : args) parts << a.toString();
        log << parts.join(u' ');
        return QVariant();
      });
  }
  QPoint centre(int row, int column) { return list.cellRect(row, column).center(); }
  // A click: its release goes where its press went.
  void press(int row, int column) {
    QWidget* viewport = list.viewport();
    const QPoint at = centre(row, column);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  }

  QWidget window;
  ListBox& list = *new ListBox(&window);
  QLineEdit& next = *new QLineEdit(&window);
  QStringList log;
};

} // namespace

class ListBoxTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void rowsAndCells() {
    ListBox list;
    list.setColumnCount(2);
    QCOMPARE(list.lastIndex(), -1);
    list.addRow(QStringLiteral("one"));
    list.addRow(QStringList{QStringLiteral("three"), QStringLiteral("3")});
    list.insertRow(1, QStringLiteral("two"));
    QCOMPARE(list.listCount(), 3);
    QCOMPARE(list.lastIndex(), 1);
    QCOMPARE(list.cell(0, 0), QStringLiteral("one"));
    QCOMPARE(list.cell(1, 0), QStringLiteral("two"));
    QCOMPARE(list.cell(2, 1), QStringLiteral("3"));
    QCOMPARE(list.cell(1, 1), QString());
    list.removeRow(0);
    QCOMPARE(list.cell(0, 0), QStringLiteral("two"));
    QCOMPARE(list.lastIndex(), 0);
    list.insertRow(list.listCount(), QStringLiteral("end"));
    QCOMPARE(list.cell(2, 0), QStringLiteral("end"));
    list.deleteAllRows();
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.lastIndex(), -1);
  }

  // Columns beyond the count keep their cells hidden; headings likewise.
  void hiddenColumnsKeepData() {
    ListBox list;
    list.resize(300, 100);
    list.setColumnCount(6);
    list.addRow(QStringLiteral("dev"));
    list.show();
    list.setCell(0, 6, QStringLiteral("raw"));
    list.setHeading(6, QStringLiteral("6"));
    QCOMPARE(list.cell(0, 6), QStringLiteral("raw"));
    QCOMPARE(list.cell(0, 8), QString()); // never written
    QCOMPARE(list.heading(6), QStringLiteral("6"));
    QVERIFY(list.cellRect(0, 6).isEmpty());
    QVERIFY(!list.cellRect(0, 5).isEmpty());
    list.setColumnCount(7);
    QVERIFY(!list.cellRect(0, 6).isEmpty());
    QCOMPARE(list.cell(0, 6), QStringLiteral("raw"));
  }

  void outOfRange_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("row past end") << 2 << 0;
    QTest::newRow("column -1") << 0 << -1;
    QTest::newRow("column past max") << 0 << ListBox::kMaxColumns;
  }
  void outOfRange() {
    QFETCH(int, row);
    QFETCH(int, column);
    ListBox list;
    list.addRow();
    list.addRow();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.cell(row, column));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setCell(row, column, {}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.cellCheck(row, column));
  }

  void outOfRangeRowOperations() {
    ListBox list;
    list.addRow();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.removeRow(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.insertRow(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setListIndex(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setColumnCount(ListBox::kMaxColumns + 1));
  }

  void columnWidths_data() {
    QTest::addColumn<QString>("widths");
    QTest::addColumn<QList<int>>("expected");
    // The viewport is 300 px wide (a 306 px list with its frame).
    QTest::newRow("none: equal shares") << QString() << QList<int>{100, 100, 100};
    QTest::newRow("percent, CR separated")
        << QStringLiteral("50%\r25%\r25%") << QList<int>{150, 75, 75};
    QTest::newRow("pixels and shares") << QStringLiteral("100,*,2*") << QList<int>{100, 66, 134};
    QTest::newRow("LF separated, an empty entry shares")
        << QStringLiteral("60\n\n40") << QList<int>{60, 200, 40};
    QTest::newRow("missing entries share") << QStringLiteral("60") << QList<int>{60, 120, 120};
    QTest::newRow("extra entries ignored")
        << QStringLiteral("10,20,30,40") << QList<int>{10, 20, 30};
    QTest::newRow("fixed wider than list")
        << QStringLiteral("200,200,*") << QList<int>{200, 200, 0};
  }
  void columnWidths() {
    QFETCH(QString, widths);
    QFETCH(QList<int>, expected);
    ListBox list;
    list.setColumnCount(3);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.resize(300 + 2 * list.view().frameWidth(), 120);
    list.show();
    list.setColumnWidths(widths);
    QCOMPARE(list.viewport()->width(), 300);
    QList<int> actual;
    for (int c = 0; c < 3; ++c) actual << list.columnWidth(c);
    QCOMPARE(actual, expected);
  }

  // Change comes for every change of the selected row, by code or user, and
  // when the selected row goes away; not when rows move under it.
  void changeEvent() {
    Fixture f;
    f.list.setListIndex(1);
    f.list.setListIndex(1);
    QCOMPARE(f.log, QStringList{QStringLiteral("Change")});
    f.list.insertRow(0, QStringLiteral("top"));
    QCOMPARE(f.list.listIndex(), 2);
    f.list.removeRow(0);
    QCOMPARE(f.log.size(), 1);
    f.press(2, 0);
    QCOMPARE(f.list.listIndex(), 2);
    QCOMPARE(f.log.size(), 2);
    f.list.removeRow(2);
    QCOMPARE(f.list.listIndex(), -1);
    QCOMPARE(f.log.size(), 3);
    f.list.deleteAllRows(); // nothing selected any more: no Change
    QCOMPARE(f.log.size(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(f.log.size(), 3);
  }

  void cellClick_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("log");
    const auto check = int(ListBox::ColumnType::CheckBox);
    const auto plain = int(ListBox::ColumnType::Plain);
    QTest::newRow("plain, not handled")
        << plain << false << true << false << QStringList{QStringLiteral("Change")};
    QTest::newRow("check box, not handled")
        << check << false << true << true
        << QStringList{QStringLiteral("Change"), QStringLiteral("CellAction 1 2")};
    QTest::newRow("check box, handled") << check << true << false << false << QStringList{};
  }
  void cellClick() {
    QFETCH(int, type);
    QFETCH(bool, handled);
    QFETCH(bool, selected);
    QFETCH(bool, checked);
    QFETCH(QStringList, log);
    Fixture f;
    f.list.setColumnType(2, ListBox::ColumnType(type));
    QVariantList clickArgs;
    int selectedDuringClick = -2;
    f.list.setEventHandler(QStringLiteral("CellClick"), [&](const QVariantList& args) {
      clickArgs = args;
      selectedDuringClick = f.list.listIndex();
      return QVariant(handled);
    });
    const QRect cell = f.list.cellRect(1, 2);
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 3));
    QCOMPARE(clickArgs, (QVariantList{1, 2, 5, 3}));
    QCOMPARE(selectedDuringClick, -1); // raised before the list selects
    QCOMPARE(f.list.listIndex(), selected ? 1 : -1);
    QCOMPARE(f.list.cellCheck(1, 2), checked);
    QCOMPARE(f.log, log);
  }

  // An error in CellClick ends the press: nothing is selected or toggled.
  void cellClickError() {
    kzm1test::ScopedDialogRecorder dialogs;
    Fixture f;
    f.list.setColumnType(0, ListBox::ColumnType::CheckBox);
    f.list.setEventHandler(QStringLiteral("CellClick"),
                           [&](const QVariantList&) -> QVariant { throw std::out_of_range("x"); });
    f.press(0, 0);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(f.list.listIndex(), -1);
    QVERIFY(!f.list.cellCheck(0, 0));
  }

  // A handler that changes the grid lines replaces the view that is still in
  // its press: the press ends there, and the new view takes the next one.
  // The editor has the focus, so the press's focus change ends the edit.
  void gridLinesChangedInPress_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("CellClick") << QStringLiteral("CellClick");
    QTest::newRow("CellAction of the edit the press ends") << QStringLiteral("CellAction");
  }
  void gridLinesChangedInPress() {
    QFETCH(QString, event);
    Fixture f;
    QApplication::setActiveWindow(&f.window);
    f.list.setColumnType(1, ListBox::ColumnType::Editable);
    f.list.editCell(2, 1);
    QVERIFY(openEditor(f.list)->hasFocus());
    int switched = 0;
    f.list.setEventHandler(event, [&](const QVariantList&) {
      f.list.setGridLinesHorizontal(1);
      ++switched;
      return QVariant(false);
    });
    f.press(0, 0);
    QCOMPARE(switched, 1);
    QVERIFY(qobject_cast<QTableView*>(f.list.madeView()));
    QCOMPARE(f.list.listIndex(), 2); // the edit's row: the press selected nothing
    settle();
    f.list.setEventHandler(event, {});
    f.press(1, 0);
    QCOMPARE(f.list.listIndex(), 1);
  }

  // A handler may change the grid lines, the columns or the rows from any
  // event the list raises, on every path there is: the view it replaces goes
  // once the event loop turns, drops what still reaches it, and hands the
  // focus to the new one without passing it on to the next control.
  void handlerChangesTheList_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("change");
    const struct {
      const char* path;
      const char* name;
    } paths[] = {{"press", "a press on another cell, the editor focused"},
                 {"Return", "Return in the editor"},
                 {"Tab", "Tab in the editor"},
                 {"key", "a key in the list"},
                 {"check box", "a press on a check box"}};
    for (const auto& p : paths)
      for (const char* change : {"grid lines", "columns", "rows"})
        QTest::addRow("%s: %s", p.name, change)
            << QString::fromLatin1(p.path) << QString::fromLatin1(change);
  }
  void handlerChangesTheList() {
    QFETCH(QString, path);
    QFETCH(QString, change);
    Fixture f;
    QApplication::setActiveWindow(&f.window);
    f.list.setColumnType(1, ListBox::ColumnType::Editable);
    f.list.setColumnType(2, ListBox::ColumnType::CheckBox);
    bool nextFocused = false;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
          nextFocused = nextFocused || now == &f.next;
        });
    const QPointer<QAbstractItemView> before = f.list.madeView();
    bool changed = false; // once: the change itself may raise Change
    const auto changeList = [&](const QVariantList&) {
      if (std::exchange(changed, true)) return QVariant();
      if (change == u"grid lines") {
        f.list.setGridLinesHorizontal(1);
      } else if (change == u"columns") {
        f.list.setColumnCount(1);
      } else {
        f.list.deleteAllRows();
        f.list.addRow(QStringLiteral("z"));
      }
      return QVariant();
    };
    if (path == u"key") {
      f.list.setEventHandler(QStringLiteral("Change"), changeList);
      f.list.view().setFocus();
      QTest::keyClick(&f.list.view(), Qt::Key_Down);
    } else {
      f.list.setEventHandler(QStringLiteral("CellAction"), changeList);
      if (path == u"check box") {
        f.press(1, 2);
      } else {
        f.list.editCell(2, 1);
        QLineEdit* editor = openEditor(f.list);
        QVERIFY(editor && editor->hasFocus());
        if (path == u"press")
          f.press(0, 0);
        else
          QTest::keyClick(editor, path == u"Tab" ? Qt::Key_Tab : Qt::Key_Return);
      }
    }
    settle();
    disconnect(watch);
    QVERIFY(changed);
    QCOMPARE(bool(before), change != u"grid lines"); // a replaced view is gone by now
    QCOMPARE(QApplication::focusWidget(), f.list.madeView());
    QVERIFY(!nextFocused);
    f.press(0, 0);
    QCOMPARE(f.list.listIndex(), 0);
  }

  // A view replaced but still waiting for the event loop goes with the list,
  // while the list is still whole to hear from it.
  void replacedViewGoesWithTheList() {
    auto f = std::make_unique<Fixture>();
    const QAbstractItemView* old = f->list.madeView();
    QObject* list = &f->list;
    f->list.setGridLinesHorizontal(1);
    bool listWhole = false;
    connect(old, &QObject::destroyed, [&] { listWhole = qobject_cast<ListBox*>(list); });
    delete list;
    QVERIFY(listWhole);
  }

  // Columns that go under an open edit take it with them, unkept.
  void columnsGoUnderEdit() {
    Fixture f;
    f.list.setColumnType(2, ListBox::ColumnType::Editable);
    f.list.editCell(1, 2);
    openEditor(f.list)->setText(QStringLiteral("lost"));
    f.log.clear();
    f.list.setColumnCount(2);
    settle();
    QVERIFY(!openEditor(f.list));
    QVERIFY(f.log.isEmpty());
    f.list.setColumnCount(3);
    QCOMPARE(f.list.cell(1, 2), QString());
  }

  void editableCell() {
    Fixture f;
    f.list.setColumnType(1, ListBox::ColumnType::Editable);
    f.press(0, 0);
    QVERIFY(!openEditor(f.list));
    f.press(2, 1);
    auto* editor = openEditor(f.list);
    QVERIFY(editor);
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Qt commits an edit after the key press
    QCOMPARE(f.list.cell(2, 1), QStringLiteral("typed"));
    QCOMPARE(f.log.last(), QStringLiteral("CellAction 2 1"));
    // Escape drops the edit and reports nothing.
    const int events = f.log.size();
    f.list.editCell(0, 1);
    editor = openEditor(f.list);
    QVERIFY(editor);
    editor->setText(QStringLiteral("dropped"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(f.list.cell(0, 1), QString());
    QCOMPARE(f.log.size(), events + 1); // editCell selected row 0: Change only
  }

  // An open edit ends with a press elsewhere (kept) or with its row (dropped).
  void editEnds() {
    Fixture f;
    f.list.setColumnType(1, ListBox::ColumnType::Editable);
    f.list.editCell(2, 1);
    openEditor(f.list)->setText(QStringLiteral("kept"));
    f.press(0, 0);
    QCOMPARE(f.list.cell(2, 1), QStringLiteral("kept"));
    QVERIFY(f.log.contains(QStringLiteral("CellAction 2 1")));
    QCOMPARE(f.list.listIndex(), 0);

    f.log.clear();
    f.list.editCell(1, 1);
    openEditor(f.list)->setText(QStringLiteral("lost"));
    f.list.insertRow(0, QStringLiteral("top")); // the edit moves down with its row
    f.list.removeRow(2);
    f.press(0, 0);
    QCOMPARE(f.list.cell(1, 1), QString());
    QVERIFY(!f.log.join(u',').contains(QStringLiteral("CellAction")));
  }

  // The keys move the selection within the rows and scroll it into view;
  // a click lands on the row drawn under it after scrolling.
  void keysAndScrolling() {
    Fixture f;
    for (int i = 3; i < 40; ++i) f.list.addRow(QString::number(i));
    f.list.setListIndex(0);
    f.log.clear();
    const struct {
      Qt::Key key;
      int row;
    } steps[] = {{Qt::Key_Down, 1},  {Qt::Key_Up, 0},   {Qt::Key_Up, 0},       {Qt::Key_End, 39},
                 {Qt::Key_Down, 39}, {Qt::Key_Home, 0}, {Qt::Key_PageDown, -1}};
    int changes = 0;
    for (const auto& step : steps) {
      const int before = f.list.listIndex();
      QTest::keyClick(&f.list.view(), step.key);
      const int row = step.row >= 0 ? step.row : f.list.listIndex();
      QCOMPARE(f.list.listIndex(), row);
      if (row != before) ++changes;
      const QRect cell = f.list.cellRect(row, 0);
      QVERIFY(cell.top() >= 0 && cell.bottom() < f.list.viewport()->height());
    }
    QVERIFY(f.list.listIndex() > 1); // a page is more than a row
    QCOMPARE(f.log.size(), changes);
    f.list.setListIndex(35);
    QVariantList clicked;
    f.list.setEventHandler(QStringLiteral("CellClick"), [&](const QVariantList& args) {
      clicked = args;
      return QVariant(false);
    });
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.list.cellRect(34, 1).center());
    QCOMPARE(clicked.value(0), QVariant(34));
    QCOMPARE(f.list.listIndex(), 34);
  }

  // Rows that overflow bring the scroll bar, and the columns share the
  // narrower viewport.
  void scrollBarComesWithRows() {
    Fixture f;
    QVERIFY(!f.list.verticalScrollBar()->isVisible());
    for (int i = 3; i < 20; ++i) f.list.addRow(QString::number(i));
    settle();
    QVERIFY(f.list.verticalScrollBar()->isVisible());
    QCOMPARE(f.list.columnWidth(0) + f.list.columnWidth(1) + f.list.columnWidth(2),
             f.list.viewport()->width());
    QVERIFY(f.list.viewport()->width() < 300);
  }

  // A paste may bring TAB, CR and LF into the editor: the cell keeps the
  // rest of the text as typed, Latin-1 and beyond included.
  void editedCellDropsLineBreaks() {
    Fixture f;
    f.list.setColumnType(1, ListBox::ColumnType::Editable);
    f.list.editCell(1, 1);
    auto* editor = openEditor(f.list);
    QVERIFY(editor);
    editor->setText(QStringLiteral("Caf\u00e9\t1\r\n\u03a9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.list.cell(1, 1), QStringLiteral("Caf\u00e91\u03a9"));
  }

  void codeChangesRaiseNothing() {
    Fixture f;
    f.list.setColumnType(1, ListBox::ColumnType::CheckBox);
    f.list.setCellCheck(0, 1, true);
    f.list.setCell(0, 0, QStringLiteral("x"));
    f.list.addRow(QStringLiteral("d"));
    QVERIFY(f.list.cellCheck(0, 1));
    QVERIFY(!f.list.cellCheck(3, 1)); // a new row's box starts clear
    QVERIFY(f.log.isEmpty());
  }

  // A subclass paints a cell's background and picks its text colour.
  void cellTextPaint() {
    struct Painted : ListBox {
      bool cellTextPaint(QPainter& g, int row, int, const QRect& cell, QColor& text) override {
        if (row != 1) return false;
        g.fillRect(cell, Qt::green);
        text = Qt::white;
        return false;
      }
    } list;
    list.resize(200, 100);
    list.addRow(QStringLiteral("a"));
    list.addRow(QStringLiteral("b"));
    list.show();
    const QImage image = list.viewport()->grab().toImage();
    const QRect plain = list.cellRect(0, 0);
    const QRect painted = list.cellRect(1, 0);
    QCOMPARE(image.pixelColor(painted.right() - 2, painted.center().y()), QColor(Qt::green));
    QVERIFY(image.pixelColor(plain.right() - 2, plain.center().y()) != QColor(Qt::green));
  }

  // The heading takes its room above the rows only while it is shown.
  void heading() {
    ListBox list;
    list.resize(200, 100);
    list.addRow(QStringLiteral("a"));
    list.show();
    QVERIFY(list.hasHeading());
    const int frame = list.view().frameWidth();
    const QHeaderView* header = list.view().findChild<QHeaderView*>();
    QVERIFY(header && header->isVisible());
    QCOMPARE(list.viewport()->y(), frame + header->height());
    QCOMPARE(list.cellRect(0, 0).top(), 0);
    list.setHasHeading(false);
    settle();
    QVERIFY(!list.hasHeading());
    QCOMPARE(list.viewport()->y(), frame);
    list.setHeading(0, QStringLiteral("Input"));
    QCOMPARE(list.heading(0), QStringLiteral("Input"));
    QCOMPARE(list.heading(3), QString());
  }

  // Everything but the view works before the view exists; the view, made at
  // the first show, shows the rows and the selection as they stand.
  void viewMadeWhenShown() {
    ListBox list;
    int changes = 0;
    list.setEventHandler(QStringLiteral("Change"), [&](const QVariantList&) {
      ++changes;
      return QVariant();
    });
    list.setColumnCount(2);
    list.addRow(QStringList{QStringLiteral("a"), QStringLiteral("1")});
    list.addRow(QStringList{QStringLiteral("b"), QStringLiteral("2")});
    list.setListIndex(1);
    list.insertRow(0, QStringLiteral("top"));
    QCOMPARE(list.listIndex(), 2);
    QCOMPARE(changes, 1);
    QVERIFY(!list.madeView());
    list.resize(200, 100);
    list.show();
    QAbstractItemView* view = list.madeView();
    QVERIFY(view);
    QCOMPARE(view->model()->index(2, 1).data().toString(), QStringLiteral("2"));
    QVERIFY(view->selectionModel()->isRowSelected(2, {}));
  }

  // A screen reader sees the rows: the view is a table (grid lines) or a
  // tree (none) whose cells are named by their texts, under their headings.
  void accessibleCells_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("role");
    QTest::newRow("grid lines: a table") << 1 << int(QAccessible::Table);
    QTest::newRow("no grid lines: a tree") << 0 << int(QAccessible::Tree);
  }
  void accessibleCells() {
    QFETCH(int, grid);
    QFETCH(int, role);
    Fixture f; // shown with no grid lines: lines that come later change the view
    f.list.setGridLinesHorizontal(grid);
    f.list.setHeading(2, QStringLiteral("Meter"));
    f.list.setCell(1, 2, QStringLiteral("Sub"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&f.list.view());
    QVERIFY(a);
    QCOMPARE(int(a->role()), role);
    QAccessibleTableInterface* table = a->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("b"));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("Sub"));
    QCOMPARE(table->columnDescription(2), QStringLiteral("Meter"));
  }

  // Typing the start of a row's first cell selects it, and the list reports
  // the change.
  void typeAhead() {
    Fixture f;
    f.list.addRow(QStringLiteral("cherry"));
    f.list.addRow(QStringLiteral("chord"));
    QTest::keyClicks(&f.list.view(), QStringLiteral("cho"));
    QCOMPARE(f.list.listIndex(), 4);
    QCOMPARE(f.log.size(), 3); // "c", "ch" and "cho" each moved it
  }

  // A row is one line of the list's text with the style's padding, and
  // follows the font.
  void rowHeightFollowsFont_data() {
    QTest::addColumn<int>("grid");
    QTest::newRow("table") << 1;
    QTest::newRow("tree") << 0;
  }
  void rowHeightFollowsFont() {
    QFETCH(int, grid);
    Fixture f;
    f.list.setGridLinesHorizontal(grid);
    for (int size : {0, 2}) {
      if (size) {
        QFont font = f.list.font();
        font.setPointSize(font.pointSize() * size);
        f.list.setFont(font);
        settle();
      }
      const int line = QFontMetrics(f.list.font()).height();
      QVERIFY(f.list.rowHeight() >= line);
      QVERIFY(f.list.rowHeight() < line + line / 2);
      QCOMPARE(f.list.cellRect(1, 0).height(), f.list.rowHeight());
      QCOMPARE(f.list.cellRect(1, 0).top() - f.list.cellRect(0, 0).top(),
               f.list.rowHeight() + grid);
    }
  }

  // The view, made after the window's tab order was set, takes the list's
  // place in it.
  void tabOrder() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* list = new ListBox(&window);
    auto* after = new QLineEdit(&window);
    QWidget::setTabOrder(after, list); // creation order is not the tab order
    QWidget::setTabOrder(before, list);
    QWidget::setTabOrder(list, after);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(list->madeView());
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list->madeView());
    QTest::keyClick(list->madeView(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), list->madeView());
  }
};
KZM1_TEST(ListBoxTest)
#include "list_box_test.moc"
