/*
 * Checks the qzkey and qzkey3 controls through what they paint, the events they raise and the
 * fields their setters change. KeyFixture builds a key inside a shown ParentWindow and logs every
 * event the key raises as its name followed by its arguments, so each test compares that log with
 * the expected sequence. Painting is read back pixel by pixel from a grab of the widget, with
 * captionBounds finding the caption inside the fill. Each test function starts from reset
 * settings, since open reads the caption and cues stored under the key's index.
 */
#include "foundation/colors.h"
#include "foundation/config.h"
#include "foundation/error_policy.h"
#include "foundation/qzkey3.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>
#include <memory>

using kzm1::qzkey;
using kzm1::qzkey3;

namespace {

// The key's parent: counts the mouse and menu events that reach it.
struct ParentWindow : QWidget {
  // Counts both presses and releases; contextualClick expects zero, showing that the key accepts
  // those events so they never reach this parent.
  int mouse = 0;
  int menus = 0;
  void mousePressEvent(QMouseEvent*) override { ++mouse; }
  void mouseReleaseEvent(QMouseEvent*) override { ++mouse; }
  void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

// A key in a shown window, recording every event it raises.
template <class Key> struct KeyFixture {
  // Places the key at (20, 20) in a 300 by 100 window and sets its control index before the
  // handlers, so open finds the settings stored under that index; the default 80 by 28 size
  // matches the painting checks.
  explicit KeyFixture(int index = kzm1::kNoIndex, QSize size = {80, 28}) {
    window.resize(300, 100);
    key = new Key(&window);
    key->setGeometry(QRect(QPoint(20, 20), size));
    kzm1::setControlIndex(key, index);
    // The handlers capture this, so the fixture must stay where it was built, since a copy or move
    // would leave them writing to a dead log. For example, a release at (-15, 40) logs "mouseup1
    // -15 40".
    for (const QString& e : key->eventNames())
      key->setEventHandler(e, [this, e](const QVariantList& args) {
        QStringList parts{e};
        for (const QVariant& a : args) parts << a.toString();
        log << parts.join(u' ');
        return QVariant();
      });
    // Shown so that the mouse events QTest sends reach a visible widget.
    window.show();
  }
  // Presses and releases at (10, 10), which lies inside the key for any size of at least 11 by 11.
  void click(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(key, button, mods, QPoint(10, 10));
    QTest::mouseRelease(key, button, mods, QPoint(10, 10));
  }

  // Declared before key: the key is created as the window's child, so the window deletes it when
  // the fixture goes, and key is never deleted by hand.
  ParentWindow window;
  Key* key;
  QStringList log;
};

// grab renders the widget into a pixmap without it needing to be shown.
QImage paint(qzkey& key) { return key.grab().toImage(); }

// Rows and columns of the pixels that are neither the fill nor the ring.
QRect captionBounds(const QImage& image, const QColor& fill) {
  // Skips three rows at top and bottom and six columns at each side, which hold the ring and the
  // rounded corners, and unites a one-pixel rectangle for every other pixel that differs from the
  // fill; an empty result means no caption was drawn.
  QRect bounds;
  for (int y = 3; y < image.height() - 3; ++y)
    for (int x = 6; x < image.width() - 6; ++x)
      if (image.pixelColor(x, y) != fill) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

} // namespace

class QzkeyTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Clears stored settings before each test function so values written by one open cannot leak
  // into the next.
  void init() { kzm1::config::resetForTests(); }

  void painting_data() {
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ring");
    QTest::addColumn<QColor>("text");
    // The same colour is set as litcolor in painting, so the lit row expects it as fill with black
    // text; only the held-down row expects a white ring.
    const QColor litColour(0x80, 0xFF, 0x80);
    QTest::newRow("unlit") << false << false << QColor(0x24, 0x4F, 0x6E) << QColor(0x49, 0x83, 0xB1)
                           << QColor(Qt::white);
    QTest::newRow("lit") << true << false << litColour << QColor(0x49, 0x83, 0xB1)
                         << QColor(Qt::black);
    QTest::newRow("held down") << false << true << QColor(0x24, 0x4F, 0x6E) << QColor(Qt::white)
                               << QColor(Qt::white);
  }
  void painting() {
    QFETCH(bool, lit);
    QFETCH(bool, down);
    QFETCH(QColor, fill);
    QFETCH(QColor, ring);
    QFETCH(QColor, text);
    qzkey key;
    key.resize(80, 28);
    key.litcolor = QColor(0x80, 0xFF, 0x80);
    key.lit = lit;
    key.kdown = down;
    key.textsize = 16;
    key.caption = QStringLiteral("MIDI");
    const QImage image = paint(key);
    // (40, 4) lies inside the ring at mid-width; the next four points are the midpoints of the
    // four edges, all in the ring colour, while the corner pixel falls outside the rounded
    // outline.
    QCOMPARE(image.pixelColor(40, 4), fill);
    QCOMPARE(image.pixelColor(40, 0), ring);
    QCOMPARE(image.pixelColor(0, 14), ring);
    QCOMPARE(image.pixelColor(79, 14), ring);
    QCOMPARE(image.pixelColor(40, 27), ring);
    QVERIFY(image.pixelColor(0, 0) != ring); // rounded corners
    // The caption: text colour present, centred, baseline at 22 - 3 = 19.
    const QRect bounds = captionBounds(image, fill);
    QVERIFY(!bounds.isEmpty());
    bool textColourSeen = false;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
      for (int x = bounds.left(); x <= bounds.right(); ++x)
        textColourSeen |= image.pixelColor(x, y) == text;
    QVERIFY(textColourSeen);
    // The gaps left and right of the caption, bounds.left() and 79 minus bounds.right(), may
    // differ by at most two pixels.
    QVERIFY2(qAbs(bounds.left() - (79 - bounds.right())) <= 2, "caption not centred");
    QVERIFY2(bounds.bottom() == 18 || bounds.bottom() == 19, "baseline not at 19");
  }

  void noCaptionDrawsNoText() {
    qzkey key;
    key.resize(60, 22);
    // A default key has no caption, so nothing but the unlit fill may appear inside the ring.
    QVERIFY(captionBounds(paint(key), QColor(0x24, 0x4F, 0x6E)).isEmpty());
  }

  // Open takes the text size from the height and caption / s_cues from the
  // settings under the key's index, before open1.
  void open_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("cues");
    QTest::newRow("index 3, stored")
        << 3 << QStringLiteral("Preset \xE9") << QByteArray("\x01\x02");
    QTest::newRow("index 4, none stored") << 4 << QString() << QByteArray();
    QTest::newRow("no array") << int(kzm1::kNoIndex) << QStringLiteral("odd") << QByteArray("x");
  }
  void open() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QByteArray, cues);
    // Both indexes hold stored values in every row, so the index 4 row proves that finding nothing
    // empties caption and cues, overwriting "Caption", rather than reading another index; the
    // kNoIndex row expects the values under the -2147483648 suffix.
    kzm1::config::putstring("cuelabel3", "Preset \xE9");
    kzm1::config::putstring("cues3", "\x01\x02");
    kzm1::config::putstring("cuelabel-2147483648", "odd");
    kzm1::config::putstring("cues-2147483648", "x");
    KeyFixture<qzkey> f(index, {58, 35});
    f.key->caption = QStringLiteral("Caption");
    // Replaces the fixture's logging handler for open1 and records the caption at that moment,
    // proving the settings are applied before open1 is raised.
    QString captionAtOpen1;
    f.key->setEventHandler(QStringLiteral("open1"), [&](const QVariantList&) {
      captionAtOpen1 = f.key->caption;
      return QVariant();
    });
    // Set to another name first, so the comparison shows that ownOpen itself sets the font rather
    // than merely keeping it.
    kzm1::colors::textfont() = QStringLiteral("other");
    f.key->ownOpen();
    // A height of 35 gives text size 20; setters shows 29 giving 16.
    QCOMPARE(f.key->textsize, 20);
    QCOMPARE(kzm1::colors::textfont(), QStringLiteral("tahoma"));
    QCOMPARE(f.key->caption, caption);
    QCOMPARE(captionAtOpen1, caption);
    QCOMPARE(f.key->s_cues, cues);
  }

  void pressAndRelease() {
    KeyFixture<qzkey> f;
    QTest::mousePress(f.key, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f.key->kdown);
    // Only mousedown1 on press: action comes on release, before mouseup1, which carries the
    // release point in key coordinates.
    QCOMPARE(f.log, QStringList{QStringLiteral("mousedown1")});
    // Released outside the key: still its release.
    QTest::mouseRelease(f.key, Qt::LeftButton, {}, QPoint(-15, 40));
    QVERIFY(!f.key->kdown);
    QCOMPARE(f.log, (QStringList{QStringLiteral("mousedown1"), QStringLiteral("action"),
                                 QStringLiteral("mouseup1 -15 40")}));
    QVERIFY(!f.key->lit); // a plain key never lights itself
  }

  void contextualClick_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("ctrl + left") << int(Qt::LeftButton) << int(Qt::ControlModifier);
  }
  void contextualClick() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    KeyFixture<qzkey> f;
    // Right button and Ctrl with left both count as the contextual click: kdown stays false and
    // neither mousedown1 nor action is raised, only rightclick.
    QTest::mousePress(f.key, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), {10, 10});
    QVERIFY(!f.key->kdown);
    QTest::mouseRelease(f.key, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), {10, 10});
    QCOMPARE(f.log, QStringList{QStringLiteral("rightclick")});
    // Taken by the key: the window behind it sees neither the click nor a menu request.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, {10, 10}, f.key->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(f.key, &menu);
    QCOMPARE(f.window.mouse, 0);
    QCOMPARE(f.window.menus, 0);
  }

  // An error in action ends the release: no mouseup1, one message for an
  // out-of-range error, and the key works on.
  void errorInAction() {
    // Records message dialogs instead of showing them, for the comparison against
    // kOutOfBoundsMessage.
    kzm1test::ScopedDialogRecorder dialogs;
    KeyFixture<qzkey> f;
    // Replaces the fixture's handler, so it logs "action" itself to keep the sequence comparable.
    f.key->setEventHandler(QStringLiteral("action"), [&](const QVariantList&) -> QVariant {
      f.log << QStringLiteral("action");
      throw std::out_of_range("x");
    });
    f.click();
    QCOMPARE(f.log, (QStringList{QStringLiteral("mousedown1"), QStringLiteral("action")}));
    QCOMPARE(dialogs->messages, QStringList{QString::fromLatin1(kzm1::kOutOfBoundsMessage)});
    QVERIFY(!f.key->kdown);
    f.click();
    // Two entries per click, mousedown1 and action, with mouseup1 missing again because the second
    // action throws too.
    QCOMPARE(f.log.size(), 4);
  }

  void setters() {
    qzkey key;
    key.caption = QStringLiteral("Midi OK");
    // Differs from the current caption only in case, and the caption stays as it was; "Off" then
    // does replace it.
    key.setcaption(QStringLiteral("MIDI OK"));
    QCOMPARE(key.caption, QStringLiteral("Midi OK"));
    key.setcaption(QStringLiteral("Off"));
    QCOMPARE(key.caption, QStringLiteral("Off"));
    // Colour names match regardless of case; "clblack" leaves the red set by "RED" in place.
    key.setcolor(QStringLiteral("Lime"));
    QCOMPARE(key.litcolor, QColor(0x00, 0xFF, 0x00));
    key.setcolor(QStringLiteral("RED"));
    QCOMPARE(key.litcolor, QColor(0xFF, 0x00, 0x00));
    key.setcolor(QStringLiteral("clblack"));
    QCOMPARE(key.litcolor, QColor(0xFF, 0x00, 0x00));
    key.Togglelit();
    QVERIFY(key.lit);
    // settag and settagnum each replace the caption, 18 giving "On" and 7 giving "7".
    key.settag(18);
    QCOMPARE(key.caption, QStringLiteral("On"));
    key.settagnum(7);
    QCOMPARE(key.caption, QStringLiteral("7"));
    key.resize(40, 20);
    // textsize follows the height passed here, not the 20 of the resize just before.
    key.setheight(29);
    QCOMPARE(key.textsize, 16);
  }

  // Designs apply a key's own fields by property name.
  void designFields() {
    qzkey key;
    // QObject::setProperty returns true only for a declared property and false when it creates a
    // dynamic one, so each QVERIFY proves the field, border included, is declared.
    QVERIFY(key.setProperty("litcolor", QColor(0x80, 0xFF, 0x80)));
    QVERIFY(key.setProperty("caption", QStringLiteral("Caption")));
    QVERIFY(key.setProperty("textsize", 0));
    QVERIFY(key.setProperty("border", true));
    QCOMPARE(key.litcolor, QColor(0x80, 0xFF, 0x80));
    QCOMPARE(key.caption, QStringLiteral("Caption"));
    QCOMPARE(key.textsize, 0);
  }

  void threeState_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("lights");
    QTest::addColumn<QStringList>("events");
    // With index 2 the states run 1, 2, 0, with captions Mute, Enable and empty, lit in the first
    // two; with index 0 they alternate 1, 0, 1 and the caption "Keep" set before clicking stays.
    QTest::newRow("index 2") << 2
                             << QStringList{QStringLiteral("Mute"), QStringLiteral("Enable"), {}}
                             << QList<bool>{true, true, false}
                             << QStringList{QStringLiteral("change 1"), QStringLiteral("change 2"),
                                            QStringLiteral("change 0")};
    QTest::newRow("index 0") << 0
                             << QStringList{QStringLiteral("Keep"), QStringLiteral("Keep"),
                                            QStringLiteral("Keep")}
                             << QList<bool>{true, false, true}
                             << QStringList{QStringLiteral("change 1"), QStringLiteral("change 0"),
                                            QStringLiteral("change 1")};
  }
  void threeState() {
    QFETCH(int, index);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, lights);
    QFETCH(QStringList, events);
    // Three clicks per row, with the log cleared before each so that only that click's events are
    // collected; no click may raise action.
    KeyFixture<qzkey3> f(index);
    f.key->caption = QStringLiteral("Keep");
    QStringList changes;
    QStringList seenCaptions;
    QList<bool> seenLights;
    for (int i = 0; i < 3; ++i) {
      f.log.clear();
      f.click();
      QVERIFY(!f.log.contains(QStringLiteral("action")));
      changes << f.log.filter(QStringLiteral("change"));
      seenCaptions << f.key->caption;
      seenLights << f.key->lit;
      // The lit colour is checked only for an index other than zero: the first state expects the
      // colour "RED" gives in setters, the second another fixed colour.
      if (index != 0 && i == 0) QCOMPARE(f.key->litcolor, QColor(0xFF, 0x00, 0x00));
      if (index != 0 && i == 1) QCOMPARE(f.key->litcolor, QColor(0x09, 0xB3, 0x00));
    }
    QCOMPARE(changes, events);
    QCOMPARE(seenCaptions, captions);
    QCOMPARE(seenLights, lights);
  }

  void setstate3() {
    KeyFixture<qzkey3> f(1);
    f.key->setstate3(0);
    QVERIFY(!f.key->lit);
    f.key->setstate3(5); // stored, nothing else
    QCOMPARE(f.key->state3, 5);
    QCOMPARE(f.key->caption, QString());
    // From the out-of-cycle value 5, the next click still goes to state 0 and reports change 0.
    f.click();
    QCOMPARE(f.key->state3, 0);
    QCOMPARE(f.log.filter(QStringLiteral("change")), QStringList{QStringLiteral("change 0")});
  }
};
KZM1_TEST(QzkeyTest)
#include "qzkey_test.moc"
