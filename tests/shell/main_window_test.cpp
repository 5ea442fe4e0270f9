// The main window's host with every control kind registered: the content
// area, the controls' classes, the wiring of every event, opening, and each
// page painted.

#include "editors/assembly.h"
#include "editors/qzpopup.h"
#include "form/tab_panel.h"
#include "foundation/config.h"
#include "shell/main_window.h"
#include "support/dialog_recorder.h"
#include "support/null_midi_device.h"
#include "support/test_registry.h"

#include <QImage>
#include <QMenuBar>
#include <QTest>

using namespace kzm1;

namespace {

// The window as the program assembles it, not yet opened.
struct Window {
  Window() { config::resetForTests(); }
  ~Window() { config::resetForTests(); }
  kzm1test::ScopedDialogRecorder dialogs;
  kzm1test::NullMidiDevice midi;
  Assembly assembly{{.device = &midi, .settingsFile = false, .timers = false, .open = false}};
  Main* main = &assembly.window();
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
    for (int i = 0; i < 18; ++i) QVERIFY(w.main->find<qzpopup>(QStringLiteral("puser"), i));
    for (QObject* o : w.main->form().controls()) {
      const ControlDesign* d = w.main->form().design(o);
      if (auto* source = dynamic_cast<EventSource*>(o))
        for (const char* e : d->events)
          QVERIFY2(source->eventNames().contains(QString::fromLatin1(e), Qt::CaseInsensitive),
                   qPrintable(QStringLiteral("%1 %2").arg(o->objectName(), e)));
      for (const OwnField& f : w.main->kinds().designDefaults(QString::fromLatin1(d->kind)))
        QVERIFY2(o->metaObject()->indexOfProperty(f.name) >= 0, f.name);
    }
  }

  // Every wired event reaches a registered method.
  void everyWiredEventHasAMethod() {
    Window w;
    for (QObject* o : w.main->form().controls()) {
      const ControlDesign* d = w.main->form().design(o);
      for (const char* e : d->events) {
        const QString method = Form::methodName(*d, QString::fromLatin1(e));
        QVERIFY2(w.main->methods().has(method), qPrintable(method));
      }
    }
  }

  void opening() {
    Window w;
    QCOMPARE(w.main->userversion, 0);
    w.assembly.open();
    w.assembly.open(); // only once
    QCOMPARE(w.main->isOpen(), true);
    QCOMPARE(w.main->userversion, 5);
    // The knob selector lists the knob functions; the others keep their defaults.
    QCOMPARE(w.main->find<qzpopup>(QStringLiteral("puser"), 15)->listCount(), 10);
    QCOMPARE(w.main->find<qzpopup>(QStringLiteral("puser"), 0)->func1, 23);
  }

  // Each page builds and paints, offscreen, with its controls in place.
  void pagesPaint() {
    Window w;
    w.assembly.open();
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
