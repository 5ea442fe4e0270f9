#include "foundation/config.h"

#include "foundation/bytes.h"
#include "foundation/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <array>
#include <climits>

namespace kzm1::config {

namespace {

struct Store {
  std::array<QByteArray, kEntries> parray;
  QString path; // the settings file; empty: the settings live in the table only
  bool cfound = false;
  bool failureShown = false; // the first failed read or save, or full table, of a run shows one box
  bool keepFile = false;     // the file exists but could not be read: never written this run
};

Store& store() {
  static Store s;
  return s;
}

void noteFailure(const QString& text) {
  Store& s = store();
  if (s.failureShown) return;
  s.failureShown = true;
  dialogs::messageBox(text);
}

// Returns the pair index found, or the first free pair, or kPairs when the
// table is full and the key absent.
int findconfig(const QByteArray& key) {
  Store& s = store();
  s.cfound = false;
  for (int i = 0; i < kPairs; ++i) {
    const QByteArray& k = s.parray[2 * i];
    if (k.isEmpty()) return i;
    if (equalsNoCase(k, key)) {
      s.cfound = true;
      return i;
    }
  }
  return kPairs;
}

void putconfig(const QByteArray& key, const QByteArray& value) {
  Store& s = store();
  const int i = findconfig(key);
  if (i >= kPairs) {
    // A full table takes no new key; nothing is overwritten.
    noteFailure(QStringLiteral("The settings file is full; a setting was not stored: ") +
                (s.path.isEmpty() ? fromBytes(key) : s.path));
    return;
  }
  s.parray[2 * i] = key;
  if (s.parray[2 * i + 1] != value) {
    s.parray[2 * i + 1] = value;
    saveconfig();
  }
}

} // namespace

QByteArray encodeLine(const QByteArray& raw) {
  QByteArray out;
  out.reserve(raw.size());
  for (const char c : raw) {
    switch (c) {
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\\':
      out += "\\\\";
      break;
    default:
      out += c;
    }
  }
  return out;
}

QByteArray decodeLine(const QByteArray& line) {
  QByteArray out;
  out.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      const char n = line[i + 1];
      if (n == 'n' || n == 'r' || n == '\\') {
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : '\\';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

void initconfig(const QByteArray& name) {
  Store& s = store();
  const QString configFolder =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (configFolder.isEmpty()) {
    // Nowhere to keep them: the settings live in the table for this run.
    noteFailure(QStringLiteral("The configuration folder was not found; settings are not saved."));
    return;
  }
  s.path = QDir(configFolder).filePath(fromBytes(name + ".ini"));
  const QString& path = s.path;
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (folder.exists() && (!folder.isDir() || !folder.isReadable())) {
    dialogs::messageBox(QStringLiteral("config directory missing ") + path);
    return;
  }
  if (!info.exists()) {
    dialogs::messageBox(QStringLiteral("config file missing ") + path);
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Its settings are not lost to the first save: the file stays as it is.
    s.keepFile = true;
    noteFailure(QStringLiteral("The settings file could not be read and will not be changed: ") +
                path);
    return;
  }
  readTable(file);
}

void readTable(QIODevice& in) {
  Store& s = store();
  for (int i = 0; i < kEntries; ++i) {
    if (in.atEnd()) break;
    QByteArray line = in.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1); // a file edited elsewhere may end its lines so
    s.parray[i] = decodeLine(line);
  }
}

QByteArray fileContent() {
  QByteArray content;
  for (const QByteArray& e : store().parray) content += encodeLine(e) + '\n';
  return content;
}

QByteArray getstring(const QByteArray& key) {
  const int i = findconfig(key);
  return store().cfound ? store().parray[2 * i + 1] : QByteArray();
}

namespace {
// Leading blanks, a sign and decimal digits; anything else ends the number.
// Text that does not begin with a number gives 0.
int32_t toInt(const QByteArray& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > int64_t(INT32_MAX) + 1) value = int64_t(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
} // namespace

int32_t getint(const QByteArray& key) {
  const QByteArray v = getstring(key);
  return cfound() ? toInt(v) : -1;
}

int32_t getint0(const QByteArray& key) {
  const QByteArray v = getstring(key);
  return cfound() ? toInt(v) : 0;
}

bool getbool(const QByteArray& key) { return equalsNoCase(getstring(key), "true"); }

void putstring(const QByteArray& key, const QByteArray& value) { putconfig(key, value); }
void putint(const QByteArray& key, int32_t value) { putconfig(key, QByteArray::number(value)); }
void putbool(const QByteArray& key, bool value) { putconfig(key, value ? "true" : "false"); }

void getwindowpoz(QWidget* window, const QByteArray& key) {
  if (!window) return;
  const int32_t left = getint(key + "_left");
  if (cfound()) window->move(left, window->y());
  int32_t top = getint(key + "_top");
  if (cfound()) window->move(window->x(), top < 30 ? 30 : top);
}

void putwindowpoz(QWidget* window, const QByteArray& key) {
  if (!window) return;
  putint(key + "_left", window->x());
  putint(key + "_top", window->y());
}

void delconfig(const QByteArray& key) {
  Store& s = store();
  const int i = findconfig(key);
  if (s.cfound) {
    for (int e = 2 * i; e + 2 < kEntries; ++e) s.parray[e] = s.parray[e + 2];
    s.parray[kEntries - 2].clear();
    s.parray[kEntries - 1].clear();
  }
  saveconfig();
}

void saveconfig() {
  Store& s = store();
  if (s.path.isEmpty() || s.keepFile) return; // the table only
  QDir().mkpath(QFileInfo(s.path).absolutePath());
  const QByteArray content = fileContent();
  // Written whole and atomically: a failed save never leaves a cut file, and
  // the table keeps the change for the next save.
  QSaveFile file(s.path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    noteFailure(QStringLiteral("The settings could not be saved to ") + s.path);
}

bool cfound() { return store().cfound; }

QString filePath() { return store().path; }

QByteArray entry(int i) { return (i >= 0 && i < kEntries) ? store().parray[i] : QByteArray(); }

void resetForTests() { store() = Store(); }

} // namespace kzm1::config
