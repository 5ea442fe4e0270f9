#pragma once
// The settings store: up to 128 key/value pairs of byte strings in a table,
// mirrored whole to the file "kzm1.ini" directly in the user's application-data
// folder (GenericConfigLocation). The file has exactly 256 lines, key and value
// of each pair in table order, free pairs as empty lines.
//
// It is a table, not a map: a lookup stops at the first free pair, a new key
// takes the first free pair, and a delete moves the later pairs down. Keys
// compare without letter case; values are compared exactly.
//
// Bytes 10 and 13 and the backslash are written as \n, \r and \\; every other
// byte is written as it is, and a reader decodes only these three pairs. (The
// cue and automatic set-up presets are stored as upper-case hex digits, two
// per byte, so no value of theirs needs an escape.)
//
// No error leaves the store. A file that is there but cannot be read is said
// once and never written in that run (its settings stay for the next one);
// without a configuration folder the settings live in the table only.

#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;
class QWidget;

namespace kzm1::config {

inline constexpr int kPairs = 128;
inline constexpr int kEntries = 2 * kPairs;

void initconfig(const QByteArray& name);

QByteArray getstring(const QByteArray& key);
int32_t getint(const QByteArray& key);  // -1 when absent
int32_t getint0(const QByteArray& key); // 0 when absent
bool getbool(const QByteArray& key);

void putstring(const QByteArray& key, const QByteArray& value);
void putint(const QByteArray& key, int32_t value);
void putbool(const QByteArray& key, bool value);

void getwindowpoz(QWidget* window, const QByteArray& key);
void putwindowpoz(QWidget* window, const QByteArray& key);

void delconfig(const QByteArray& key);
void saveconfig();

// Set by every lookup: whether the key was found.
bool cfound();
// The file's full path ("" before initconfig).
QString filePath();
// Table entry i (0-255): key of pair i/2 or its value.
QByteArray entry(int i);

// The file's reader and writer and its line codec, exposed for tests and the
// fuzz target. readTable fills the entries from the lines of `in` (at most 256
// lines; the rest is not read); fileContent is the file as a save writes it.
void readTable(QIODevice& in);
QByteArray fileContent();
QByteArray encodeLine(const QByteArray& raw);
QByteArray decodeLine(const QByteArray& line);

// Empties the table and forgets the file name and the one-time failure note.
void resetForTests();

} // namespace kzm1::config
