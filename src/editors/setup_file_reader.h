#pragma once
// Reading a set-up file ".qzt" (the writer is setup_file.h): a pure walk over
// the file's bytes that tells a sink, line by line and in file order, what
// each line restores. The set-up file editor is the sink that applies it to
// the window; nothing here touches the window.
//
// Lines end with CR, LF or CR LF; a UTF-8 byte-order mark may start the
// file. Each line is read as UTF-8, or as Latin-1 when it is not valid UTF-8
// (files written elsewhere). Empty lines never count, except right after the
// "[GPO-3]" or "[KZM-1 unitname]" header, where an empty line is an empty
// name, and right after "[ravon]", where it is no option ticked (the way the
// writer writes them). A line starting with
// "[" is a header, compared whole without letter case; an unknown header
// makes the following lines count for nothing up to the next known one.
// "[KZM2]" marks the key section as one line per selector (without it the
// older layout has eight two-bank keys, then the selectors 10 to 17).
// The "[KZM-1]" section's unit type reaches the sink once, from its last
// line, when the section ends.
//
// The program writes each section once, the longest with 18 lines. A file
// in which one kind of section stands more than kMostSections times, or one
// section holds more than kMostSectionLines lines, is refused whole before
// the sink hears anything: every line of most sections is applied to the
// window in turn, and a 1 MiB file holds 100,000 of them. A line counts
// where the walk takes it (the empty lines it skips do not), and the lines
// after "[KZM2]" count for the section still open.
//
// What the sink receives is already safe to apply: an array line never
// holds more values than its array; a value that the unit must not receive
// is marked to leave its element as it is; a key line never names a
// selector past 17; a cue routing is six values 0 to 127 or nothing; a text
// taken from a line (a list cell, a key name, the GPO-3 and unit names, the
// version) keeps at most its first kLongestField characters, as the fields
// that save them take no more.

#include "foundation/longest_field.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kzm1 {

// The names sections, by the list each replaces.
enum class SetupList { Speakers, Inputs, Outputs, Cues, Qins };

// The array sections, by the unit-image array each fills.
enum class SetupArray {
  MainTrim,
  AltTrim,
  MiniTrim,
  InputTrim,
  ConfigU,
  NvramConfig,
  AutoSetup,
  Gain,
  Mute
};

// The Ravon option words of a "[ravon]" line.
struct RavonOptions {
  bool noLfe = false, noCenter = false, noRear = false, twoInputs71 = false;
};

// An array line: the value of each element from 0, or kKeep where the
// element keeps what it holds.
inline constexpr int kKeep = -1;

// The most sections of one kind (each header of the file's layout is its
// own kind; "[KZM2]" is only a mark), and the most lines that one section
// takes.
inline constexpr int kMostSections = 16;
inline constexpr int kMostSectionLines = 64;

// Why a file is refused, and the header of the section that made it so, as
// the program writes it.
struct SetupFileRefusal {
  enum class Reason { TooManySections, TooManyLines } reason;
  QString header;
};

class SetupFileSink {
public:
  virtual ~SetupFileSink() = default;
  // "[KZM-1]": the unit type, the reported type and the version caption.
  virtual void unitType(int32_t vortaflag, int32_t kzm1type, const QString& version) = 0;
  virtual void lumex(bool connected) = 0;
  // A names section starts (its list loses every row), adds a row per line
  // (its cells, from column 0), and ends (at the next header or the end of
  // the file).
  virtual void namesBegin(SetupList list) = 0;
  virtual void namesLine(SetupList list, const QStringList& cells) = 0;
  virtual void namesEnd(SetupList list) = 0;
  virtual void gpo3(const QString& name) = 0;
  virtual void unitName(const QString& name) = 0;
  virtual void array(SetupArray array, const QList<int>& values) = 0;
  // Six bytes 0 to 127.
  virtual void cueroute(const QByteArray& routing) = 0;
  // A key line of "[KZM-1 Keynames]": the function names of both banks.
  virtual void keyNames(int32_t selector, const QString& bankA, const QString& bankB) = 0;
  // A line of the numeric "[KZM-1 Keys]": functions 0 to 100.
  virtual void keyFunctions(int32_t selector, int32_t func1, int32_t func2) = 0;
  virtual void ravon(const RavonOptions& options) = 0;
};

// Walks the whole file, telling the sink what each line restores. A file
// over the bounds is refused with nothing told: the answer says why.
std::optional<SetupFileRefusal> readSetupFile(const QByteArray& contents, SetupFileSink& sink);

} // namespace kzm1
