/*
 * Tests kzm1::config, which holds a table of kEntries lines, keys and values alternating in kPairs
 * pairs, loaded from kzm1.ini in the generic config location by initconfig. A put that changes the
 * table, or any delete, rewrites the whole file. The helpers write and read that file and build
 * content in the store's format. Store resets the store, places or removes the file and loads it
 * while a dialog recorder is active, and its writes() detects a save by deleting the file first.
 * cleanup removes the file, or a folder left in its place, and resets the store after each test.
 */
#include "foundation/config.h"
#include "support/dialog_recorder.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <unistd.h>

namespace config = kzm1::config;

namespace {

// The same path the store uses; messages are compared against it.
QString settingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("kzm1.ini"));
}

void writeFile(const QByteArray& content) {
  // Creates the config folder first, because a test may have removed it.
  QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
  QFile file(settingsPath());
  // QVERIFY in this void helper returns only from the helper on failure, not from the calling
  // test.
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

QByteArray readFile() {
  QFile file(settingsPath());
  // An absent or unreadable file reads as an empty array here.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as the store writes it: 256 lines, the given ones first.
QByteArray fileOf(const QList<QByteArray>& lines) {
  QByteArray out;
  // Short lists are padded with empty lines, so two lines give "metersize\n15\n" followed by 254
  // bare newlines.
  for (int i = 0; i < config::kEntries; ++i) out += (i < lines.size() ? lines[i] : "") + '\n';
  return out;
}

// Loads the store from `content` (no file when null) with a dialog recorder.
struct Store {
  // The dialogs member is constructed before this body runs, so initconfig's messages are
  // recorded. Reset and removal come before the write, and initconfig runs last, so it loads
  // exactly content.
  explicit Store(const QByteArray& content = QByteArray(), bool withFile = true) {
    config::resetForTests();
    QFile::remove(settingsPath());
    if (withFile) writeFile(content);
    config::initconfig("kzm1");
  }
  // Whether an action rewrote the file: the file is removed first.
  template <class F> bool writes(F&& action) {
    // Because the file is gone first, its existence afterwards proves the action saved, even if it
    // wrote identical bytes.
    QFile::remove(settingsPath());
    action();
    return QFile::exists(settingsPath());
  }
  kzm1test::ScopedDialogRecorder dialogs;
};

} // namespace

class ConfigTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void cleanup() {
    QFile::remove(settingsPath());
    // Some tests leave a folder where the file goes.
    QDir(settingsPath()).removeRecursively();
    config::resetForTests();
  }

  void missingFile() {
    Store s(QByteArray(), false);
    const QString message = QStringLiteral("config file missing ") + settingsPath();
    QCOMPARE(s.dialogs->messages, QStringList{message});
    // With no file, strings are empty, getint gives -1 while getint0 gives 0, bools are false, and
    // the window position is left as it was.
    QCOMPARE(config::getstring("Minport"), QByteArray());
    QCOMPARE(config::getint("metersize"), -1);
    QCOMPARE(config::getint0("metersize"), 0);
    QVERIFY(!config::getbool("testmode"));
    QWidget window;
    window.move(50, 60);
    config::getwindowpoz(&window, "main");
    QCOMPARE(window.pos(), QPoint(50, 60));
    // Shown again at the next start; the first changing put creates the file.
    config::resetForTests();
    config::initconfig("kzm1");
    QCOMPARE(s.dialogs->messages.size(), 2);
    config::putint("metersize", 15);
    // The first changing put creates the file, holding only that pair.
    QCOMPARE(readFile(), fileOf({"metersize", "15"}));
  }

  void configFolderNotAFolder() {
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    QDir(folder).removeRecursively();
    // A plain file with the config folder's name keeps the folder from existing, so initconfig
    // reports "config directory missing" with the settings path.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    config::resetForTests();
    kzm1test::ScopedDialogRecorder dialogs;
    config::initconfig("kzm1");
    // Removes the blocker so later tests can create the folder.
    QFile::remove(folder);
    QCOMPARE(dialogs->messages,
             QStringList{QStringLiteral("config directory missing ") + settingsPath()});
  }

  void fileFormat() {
    Store s;
    config::putstring("Minport", "USB MIDI 1");
    // Ints are stored as decimal text and bools as "true", and each put saves the whole 256-line
    // file.
    config::putint("main_top", -12);
    config::putbool("testmode", true);
    const QByteArray expected =
        fileOf({"Minport", "USB MIDI 1", "main_top", "-12", "testmode", "true"});
    QCOMPARE(readFile(), expected);
    QCOMPARE(readFile().count('\n'), 256);
  }

  // Any byte string round-trips; only 10, 13 and the backslash are escaped.
  void rawBytesRoundTrip_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("line ends") << QByteArray("a\nb\rc") << QByteArray("a\\nb\\rc");
    QTest::newRow("backslashes") << QByteArray("\\n\\") << QByteArray("\\\\n\\\\");
    QTest::newRow("high bytes and NUL")
        << QByteArray("\x80\xFF\xE9\x00z", 5) << QByteArray("\x80\xFF\xE9\x00z", 5);
    QTest::newRow("preset bytes") << QByteArray("\x01\x0A\x0D\x20", 4) << QByteArray("\x01\\n\\r ");
  }
  void rawBytesRoundTrip() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, onDisk);
    {
      Store s;
      config::putstring("cues3", value);
      // A second key after the value checks that an escaped line end cannot split the value and
      // start a new key.
      config::putstring("next", "x");
      QCOMPARE(readFile(), fileOf({"cues3", onDisk, "next", "x"}));
    }
    // Reloading from disk checks that unescaping gives back the exact bytes.
    config::resetForTests();
    config::initconfig("kzm1");
    QCOMPARE(config::getstring("cues3"), value);
    QCOMPARE(config::getstring("next"), QByteArray("x")); // no key injected
  }

  void foreignBackslashesKept() {
    Store s(fileOf({"k", "C:\\temp\\x\\", "k2", "a\\\\b"}));
    QCOMPARE(config::getstring("k"), QByteArray("C:\\temp\\x\\"));
    QCOMPARE(config::getstring("k2"), QByteArray("a\\b"));
  }

  void reading_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("filled"); // entries 0 .. filled-1 hold "eN"
    QByteArray ten, three00, crlf;
    for (int i = 0; i < 10; ++i) ten += "e" + QByteArray::number(i) + '\n';
    for (int i = 0; i < 300; ++i) three00 += "e" + QByteArray::number(i) + '\n';
    for (int i = 0; i < 4; ++i) crlf += "e" + QByteArray::number(i) + "\r\n";
    QTest::newRow("10 lines") << ten << 10;
    // Lines beyond kEntries are dropped, so 300 lines fill exactly the 256 entries.
    QTest::newRow("300 lines") << three00 << 256;
    // With CR LF endings the CR is dropped, so entries read as e0 to e3 with nothing trailing.
    QTest::newRow("CR LF line ends") << crlf << 4;
    // A last line without a newline still counts as an entry.
    QTest::newRow("no line end at the end") << QByteArray("e0\ne1") << 2;
    QTest::newRow("empty") << QByteArray() << 0;
  }
  void reading() {
    QFETCH(QByteArray, content);
    QFETCH(int, filled);
    Store s(content);
    QVERIFY(s.dialogs->messages.isEmpty());
    for (int i = 0; i < config::kEntries; ++i)
      QCOMPARE(config::entry(i), i < filled ? "e" + QByteArray::number(i) : QByteArray());
  }

  void oddFilesLoad() {
    QByteArray binary;
    // 4096 bytes cycling through byte values, newlines included, must load without any message.
    for (int i = 0; i < 4096; ++i) binary += char((i * 37) & 0xFF);
    Store s(binary);
    // t reloads the store, replacing s's content. Its 1 MiB first line is kept whole as entry 0,
    // and the upper-case lookup finds it, so keys compare without regard to case.
    Store t(QByteArray(1 << 20, 'x') + "\nvalue\n");
    QCOMPARE(config::entry(0).size(), 1 << 20);
    QCOMPARE(config::getstring(QByteArray(1 << 20, 'X')), QByteArray("value"));
  }

  void caseRules() {
    Store s(fileOf({"key", "abc"}));
    // Same value under another spelling of the key: the key's case changes, nothing is written.
    QVERIFY(!s.writes([] { config::putstring("Key", "abc"); }));
    QCOMPARE(config::entry(0), QByteArray("Key"));
    QCOMPARE(config::getstring("KEY"), QByteArray("abc"));
    // Values compare exactly: a change of case only is stored and saved.
    QVERIFY(s.writes([] { config::putstring("key", "ABC"); }));
    QCOMPARE(config::getstring("key"), QByteArray("ABC"));
    // 0xE9 and 0xC9 differ only by 0x20, the ASCII case bit, yet each put saves: values are
    // compared byte for byte, with no case folding.
    QVERIFY(s.writes([] { config::putstring("key", "\xE9"); }));
    QVERIFY(s.writes([] { config::putstring("key", "\xC9"); }));
    QCOMPARE(config::getstring("key"), QByteArray("\xC9"));
  }

  void getters_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    // A bool is true only for "true" in any case, so "yes" and "1" are false. getint reads a
    // leading integer ("12abc" gives 12), an empty value of a present key gives 0, and an
    // out-of-range number is clamped to INT32_MAX.
    QTest::newRow("TRUE") << QByteArray("TRUE") << 0 << true;
    QTest::newRow("True") << QByteArray("True") << 0 << true;
    QTest::newRow("yes") << QByteArray("yes") << 0 << false;
    QTest::newRow("1") << QByteArray("1") << 1 << false;
    QTest::newRow("negative") << QByteArray("-40") << -40 << false;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12 << false;
    QTest::newRow("empty") << QByteArray() << 0 << false;
    QTest::newRow("too large") << QByteArray("99999999999") << INT32_MAX << false;
  }
  void getters() {
    QFETCH(QByteArray, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    Store s(fileOf({"k", stored, "other", "1"}));
    QCOMPARE(config::getint("k"), asInt);
    // getint and getint0 differ only for an absent key (-1 against 0), so they agree in every row
    // here.
    QCOMPARE(config::getint0("k"), asInt);
    QCOMPARE(config::getbool("k"), asBool);
  }

  // A new key with an empty value claims a pair in memory only.
  void emptyValueClaimsPair() {
    Store s(fileOf({"a", "1"}));
    // An empty value for a new key takes the next pair in memory without saving; the key then
    // counts as found, so getint gives 0, not -1.
    QVERIFY(!s.writes([] { config::putstring("b", ""); }));
    QCOMPARE(config::getint("b"), 0);
    QVERIFY(config::cfound());
    QCOMPARE(config::entry(2), QByteArray("b"));
    config::putstring("c", "3");
    // The next save writes b with its empty value.
    QCOMPARE(readFile(), fileOf({"a", "1", "b", "", "c", "3"}));
  }

  // A lookup stops at the first free pair; the next new key fills the gap.
  void gapHidesLaterPairs() {
    // The empty pair at entries 4 and 5 ends every lookup, so d at entry 6 is not found and getint
    // gives -1.
    Store s(fileOf({"a", "1", "b", "2", "", "", "d", "4"}));
    QCOMPARE(config::getint("d"), -1);
    // The new key takes the first free pair, entries 4 and 5, which closes the gap in front of d.
    config::putstring("e", "5");
    QCOMPARE(config::entry(4), QByteArray("e"));
    QCOMPARE(config::entry(6), QByteArray("d"));
    QCOMPARE(config::getstring("d"), QByteArray("4")); // no gap before it any more
  }

  void deletes() {
    Store s(fileOf({"a", "1", "b", "2", "c", "3"}));
    // The delete matches "a" regardless of case, removes its pair, moves later pairs up by two
    // entries and saves.
    config::delconfig("A");
    QCOMPARE(readFile(), fileOf({"b", "2", "c", "3"}));
    QCOMPARE(config::getstring("c"), QByteArray("3"));
    // An absent key still rewrites the file, unchanged.
    QVERIFY(s.writes([] { config::delconfig("zz"); }));
    QCOMPARE(readFile(), fileOf({"b", "2", "c", "3"}));
  }

  void windowPosition_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QPoint>("placed");
    // Keys are the given prefix plus "_left" and "_top". A stored top below 30 is raised to 30, a
    // negative left is kept, and a missing coordinate keeps the window's own: top -3 alone gives
    // (66, 30).
    QTest::newRow("top below 30") << fileOf({"main_left", "200", "main_top", "12"})
                                  << QPoint(200, 30);
    QTest::newRow("negative left kept")
        << fileOf({"main_left", "-40", "main_top", "300"}) << QPoint(-40, 300);
    QTest::newRow("left only") << fileOf({"main_left", "5"}) << QPoint(5, 77);
    QTest::newRow("top only, negative") << fileOf({"main_top", "-3"}) << QPoint(66, 30);
  }
  void windowPosition() {
    QFETCH(QByteArray, content);
    QFETCH(QPoint, placed);
    Store s(content);
    QWidget window;
    window.move(66, 77);
    config::getwindowpoz(&window, "main");
    QCOMPARE(window.pos(), placed);
  }

  void storeWindowPosition() {
    Store s;
    QWidget window;
    window.move(120, 45);
    config::putwindowpoz(&window, "main");
    QCOMPARE(readFile(), fileOf({"main_left", "120", "main_top", "45"}));
    // Storing the same position again changes no value, so nothing is saved.
    QVERIFY(!s.writes([&] { config::putwindowpoz(&window, "main"); }));
  }

  void unreadableFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("write-only file") << "write-only";
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("a socket of that name") << "socket"; // unreadable even for root
  }
  // A settings file that is there but cannot be read: said once, the run
  // goes on with the defaults, and the file is never overwritten (a save
  // would replace what it holds with the few settings of this run).
  void unreadableFile() {
    QFETCH(QString, kind);
    const QByteArray stored = fileOf({"a", "1", "b", "2", "c", "3"});
    const QString path = settingsPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Listening on the path puts a local socket there, a file that cannot be opened for reading.
    QLocalServer socket;
    if (kind == QStringLiteral("write-only")) {
      // Root ignores the permission bits, so a write-only file would still be read.
      if (geteuid() == 0) QSKIP("root reads a write-only file");
      writeFile(stored);
      QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == QStringLiteral("folder")) {
      QVERIFY(QDir().mkpath(path));
    } else {
      QVERIFY(socket.listen(path));
    }
    config::resetForTests();
    kzm1test::ScopedDialogRecorder dialogs;
    config::initconfig("kzm1");
    QCOMPARE(dialogs->messages,
             QStringList{"The settings file could not be read and will not be changed: " + path});
    // Nothing was loaded, so "a" is absent.
    QCOMPARE(config::getint("a"), -1);
    config::putint("metersize", 15);
    config::putstring("a", "changed");
    config::delconfig("b");
    // The puts and the delete change only this run's table.
    QCOMPARE(config::getint("metersize"), 15); // this run's table works
    QCOMPARE(dialogs->messages.size(), 1);

    const QFileInfo after(path);
    QVERIFY(after.exists());
    if (kind == QStringLiteral("write-only")) {
      QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      QCOMPARE(readFile(), stored);
    } else if (kind == QStringLiteral("folder")) {
      QVERIFY(after.isDir());
    } else {
      // The socket is left in place: neither a regular file nor a folder.
      QVERIFY(!after.isFile() && !after.isDir());
    }
  }

  // A new key in a full table changes nothing; the first failure of the run
  // shows one message naming the file, later ones none.
  void fullTable() {
    QList<QByteArray> lines;
    // kPairs pairs fill every entry, so no free pair remains.
    for (int i = 0; i < config::kPairs; ++i) lines << "k" + QByteArray::number(i) << "v";
    Store s(fileOf(lines));
    QVERIFY(!s.writes([] { config::putstring("new", "x"); }));
    // A second failure saves nothing and adds no message.
    QVERIFY(!s.writes([] { config::putstring("new2", "y"); }));
    QCOMPARE(s.dialogs->messages.size(), 1);
    QVERIFY(s.dialogs->messages.first().contains(settingsPath()));
    for (int i = 0; i < config::kPairs; ++i)
      QCOMPARE(config::entry(2 * i), "k" + QByteArray::number(i));
    QCOMPARE(config::getstring("new"), QByteArray());
    // A key already in the table can still change value.
    config::putstring("k127", "changed"); // a known key still stores
    QCOMPARE(config::getstring("k127"), QByteArray("changed"));
  }

  // A failed save leaves the table changed for the next save, with one message.
  void failedSave() {
    Store s(fileOf({"a", "1"}));
    QFile::remove(settingsPath());
    // A folder where the file should be makes every save fail.
    QVERIFY(QDir().mkpath(settingsPath())); // a folder where the file should be
    config::putstring("a", "2");
    config::putstring("b", "3");
    // Two failed saves show one message between them.
    QCOMPARE(s.dialogs->messages.size(), 1);
    QVERIFY(s.dialogs->messages.first().contains(settingsPath()));
    QCOMPARE(config::getstring("a"), QByteArray("2"));
    QVERIFY(QDir(settingsPath()).removeRecursively());
    // With the folder gone, the next save writes every change, those made during the failed saves
    // included, and adds no message.
    config::putstring("c", "4");
    QCOMPARE(readFile(), fileOf({"a", "2", "b", "3", "c", "4"}));
    QCOMPARE(s.dialogs->messages.size(), 1);
  }
};
KZM1_TEST(ConfigTest)
#include "config_test.moc"
