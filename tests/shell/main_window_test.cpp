// The main window's host with every control kind registered: the content
// area, the controls' classes, the wiring of every event, opening, and each
// page painted.

#include "editors/editor_kinds.h"
#include "editors/editors.h"
#include "editors/qzpopup.h"
#include "form/design_applier.h"
#include "form/tab_panel.h"
#include "form/unimplemented_methods.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "shell/network_page.h"
#include "shell/shell_kinds.h"
#include "support/null_midi_device.h"
#include "support/test_registry.h"

#include <QImage>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using namespace kzm1;

namespace {

struct Window {
  Window() {
    registerShellKinds();
    registerEditorKinds();
    registerNetworkKinds();
    main = &Main::instance();
    main->attachLink(link);
    installNetworkPage(*main, link);
    installEditors(*main, link);
  }
  ~Window() { Main::destroyInstance(); }
  kzm1test::NullMidiDevice midi;
  Link link{midi};
  Main* main;
};

QColor pixelAt(const QImage& image, const QWidget* content, const QWidget* window, QPoint p) {
  return image.pixelColor(content->mapTo(window, p));
}

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void contentArea() {
    Window w;
    QCOMPARE(&Main::instance(), w.main);
    QCOMPARE(w.main->contentSize(), QSize(774, 683));
    QCOMPARE(w.main->centralWidget(), w.main->content());
    QCOMPARE(w.main->windowTitle(), QStringLiteral("KZM-1 Config"));
    QVERIFY(w.main->menuBar()->actions().size() == 4);
    QCOMPARE(w.main->TabPanel1()->value(), 0);
    QCOMPARE(w.main->form().windowGeometry(w.main->TabPanel1()), QRect(8, 7, 749, 626));
    w.main->setContentSize(QSize(874, 783));
    QCOMPARE(w.main->form().windowGeometry(w.main->form().widget(QStringLiteral("kclose"))),
             QRect(777, 745, 80, 22));
  }

  // Every control is its own class: each wired event is one its class
  // declares, and each own design field one of its properties.
  void controlClasses() {
    Window w;
    QCOMPARE(w.main->form().fallbacks(), QStringList());
    for (int i = 0; i < 18; ++i) QVERIFY(w.main->get<qzpopup>(QStringLiteral("puser"), i));
    for (QObject* o : w.main->form().controls()) {
      const ControlDesign* d = w.main->form().design(o);
      if (auto* source = dynamic_cast<EventSource*>(o))
        for (const char* e : d->events)
          QVERIFY2(source->eventNames().contains(QString::fromLatin1(e), Qt::CaseInsensitive),
                   qPrintable(QStringLiteral("%1 %2").arg(o->objectName(), e)));
      for (const OwnField& f : ownDesignDefaults(QString::fromLatin1(d->kind)))
        QVERIFY2(o->metaObject()->indexOfProperty(f.name) >= 0, f.name);
    }
  }

  // Every wired event reaches a registered method or stands on the list of
  // methods still to come; the list names only wired, unregistered methods.
  void everyWiredEventHasAMethod() {
    Window w;
    const QStringList& pending = unimplementedMethods();
    QSet<QString> wired;
    for (QObject* o : w.main->form().controls()) {
      const ControlDesign* d = w.main->form().design(o);
      for (const char* e : d->events) {
        const QString method = Form::methodName(*d, QString::fromLatin1(e));
        wired << method.toLower();
        QVERIFY2(w.main->methods().has(method) || pending.contains(method, Qt::CaseInsensitive),
                 qPrintable(method));
      }
    }
    for (const QString& method : pending) {
      QVERIFY2(wired.contains(method.toLower()), qPrintable(method + " is wired nowhere"));
      QVERIFY2(!w.main->methods().has(method), qPrintable(method + " is registered"));
    }
  }

  void opening() {
    Window w;
    QCOMPARE(w.main->userversion, 0);
    int knobQueries = 0;
    w.main->methods().add(QStringLiteral("puser_getknob"), [&](QObject*, const QVariantList& args) {
      ++knobQueries;
      return QVariant(args.value(0).toInt() < 2 ? QByteArray("Vol") : QByteArray());
    });
    w.main->open();
    w.main->open(); // only once
    QCOMPARE(w.main->isOpen(), true);
    QCOMPARE(w.main->userversion, 5);
    // The selector's own Open, the unit-type set-up's Setvorta and the window's Setlist.
    QCOMPARE(knobQueries, 3 * 101);
    QCOMPARE(w.main->get<qzpopup>(QStringLiteral("puser"), 15)->listCount(), 2);
    QCOMPARE(w.main->get<qzpopup>(QStringLiteral("puser"), 0)->func1, 23);
  }

  // Each page builds and paints, offscreen, with its controls in place.
  void pagesPaint() {
    Window w;
    w.main->open();
    w.main->show();
    QWidget* content = w.main->content();
    QCOMPARE(w.main->contentSize(), QSize(774, 683)); // below the menu bar
    QCOMPARE(content->y(), w.main->menuBar()->height());
    QList<QImage> shots;
    for (int page = 0; page < 12; ++page) {
      w.main->TabPanel1()->setValue(page);
      const QImage shot = w.main->grab().toImage();
      // The Meters page sizes the window to its screen.
      const QSize size = w.main->contentSize();
      QVERIFY(shot.width() >= size.width() && shot.height() >= size.height());
      QVERIFY(!shots.contains(shot));
      shots << shot;
    }
    // User Keys: the grey panel around the selectors, the white knob.
    const QImage keys = shots[2];
    QCOMPARE(pixelAt(keys, content, w.main, QPoint(80, 600)), QColor(0x7F, 0x7F, 0x7F));
    QCOMPARE(pixelAt(keys, content, w.main, QPoint(245, 491)), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(pixelAt(keys, content, w.main, QPoint(65, 400)), QColor(0, 0, 0)); // its border
  }
};
KZM1_TEST(MainWindowTest)
#include "main_window_test.moc"
