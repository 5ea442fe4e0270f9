#include "editors/setup_file_reader.h"

#include "foundation/error_policy.h"
#include "foundation/qzsr.h"
#include "link/midi7d.h"
#include "link/midi7e.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace kzm1 {

namespace {

// What a header makes of the lines after it.
enum class Kind {
  Kzm1,
  Kzm2, // only a mark: the section before it goes on
  Lumex,
  Names,
  Gpo3,
  Array,
  KeyNames,
  UnitName,
  Cueroute,
  Ravon,
  KeyFunctions,
};

struct Header {
  const char* text;
  Kind kind;
  int which = 0; // the SetupList or SetupArray
};

const Header kHeaders[] = {
    {"[KZM-1]", Kind::Kzm1},
    {"[KZM2]", Kind::Kzm2},
    {"[Lumex]", Kind::Lumex},
    {"[Speaker Names]", Kind::Names, int(SetupList::Speakers)},
    {"[Input Names]", Kind::Names, int(SetupList::Inputs)},
    {"[Output Names]", Kind::Names, int(SetupList::Outputs)},
    {"[Cue Names]", Kind::Names, int(SetupList::Cues)},
    {"[Qin Names]", Kind::Names, int(SetupList::Qins)},
    {"[GPO-3]", Kind::Gpo3},
    {"[Main Trim]", Kind::Array, int(SetupArray::MainTrim)},
    {"[Alt Trim]", Kind::Array, int(SetupArray::AltTrim)},
    {"[Mini Trim]", Kind::Array, int(SetupArray::MiniTrim)},
    {"[Input Trim]", Kind::Array, int(SetupArray::InputTrim)},
    {"[ConfigU]", Kind::Array, int(SetupArray::ConfigU)},
    {"[NVramConfig]", Kind::Array, int(SetupArray::NvramConfig)},
    {"[AutoSetup]", Kind::Array, int(SetupArray::AutoSetup)},
    {"[KZM-1 Keynames]", Kind::KeyNames},
    {"[KZM-1 unitname]", Kind::UnitName},
    {"[Gain]", Kind::Array, int(SetupArray::Gain)},
    {"[Mute]", Kind::Array, int(SetupArray::Mute)},
    {"[cueroute]", Kind::Cueroute},
    {"[ravon]", Kind::Ravon},
    {"[KZM-1 Keys]", Kind::KeyFunctions},
};

struct SetupArrayShape {
  int elements; // the array's size: values past it are dropped
  int largest;  // 127 for the arrays sent in 0x7D payloads, 255 for the packed one
};

template <class Array> constexpr int elementsOf = int(std::tuple_size_v<Array>);

// By SetupArray, each as large as its array of the unit image: the arrays
// travel in 0x7D payloads (7-bit bytes) except the automatic set-up, which
// the 0x7E command packs.
constexpr SetupArrayShape kShapes[] = {
    {elementsOf<decltype(Midi7d::maintrim)>, 127},
    {elementsOf<decltype(Midi7d::alttrim)>, 127},
    {elementsOf<decltype(Midi7d::minitrim)>, 127},
    {elementsOf<decltype(Midi7d::inputtrim)>, 127},
    {elementsOf<decltype(Midi7d::configu)>, 127},
    {elementsOf<decltype(Midi7d::nvramconfig)>, 127},
    {elementsOf<decltype(Midi7e::autosetup)>, 255},
    {elementsOf<decltype(Midi7d::dorvigain)>, 127},
    {elementsOf<decltype(Midi7d::dorvimute)>, 127},
};
static_assert(std::size(kShapes) == size_t(SetupArray::Mute) + 1);

constexpr int kSelectors = 18;
constexpr int kRoutingBytes = 6;
constexpr int kLargestFunction = 100;

const Header* headerOf(const QString& line) {
  for (const Header& h : kHeaders)
    if (line.compare(QLatin1String(h.text), Qt::CaseInsensitive) == 0) return &h;
  return nullptr;
}

// The next field of a line (qzsr::splittab), as the sink keeps it.
QString nextField(QString& rest) { return keptText(qzsr::splittab(rest)); }

// A names line's cells from column 0, split as a list splits a row's line:
// a TAB at the very end adds no cell.
QStringList cellsOf(const QString& line) {
  QString rest = line;
  QStringList cells{nextField(rest)};
  while (!rest.isEmpty()) cells << nextField(rest);
  return cells;
}

QString decodeLine(QByteArrayView bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  QString text = utf8.decode(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The field readers of the walk. A count (array values, cue routing, key
// functions) is the decimal number the field begins with; a field that
// begins with no digit, with a minus sign, or whose number has a fraction
// counts as 0. A whole number ("[KZM-1]") may be negative; its fraction is
// dropped. Both stop at the ends of their ranges instead of overflowing.
struct Count {
  int64_t value = 0; // at most INT32_MAX
  uint8_t low8 = 0;  // the exact value modulo 256
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipBlanks(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
  return i;
}

Count countOf(const QString& field) {
  qsizetype i = skipBlanks(field);
  Count c;
  const qsizetype first = i;
  for (; i < field.size() && isDigit(field[i]); ++i) {
    const int digit = field[i].unicode() - u'0';
    c.value = std::min<int64_t>(c.value * 10 + digit, std::numeric_limits<int32_t>::max());
    c.low8 = uint8_t(c.low8 * 10 + digit);
  }
  const bool fraction = i + 1 < field.size() && field[i] == u'.' && isDigit(field[i + 1]);
  if (i == first || fraction) return {};
  return c;
}

int32_t wholeNumberOf(const QString& field) {
  qsizetype i = skipBlanks(field);
  const bool negative = i < field.size() && field[i] == u'-';
  if (negative) ++i;
  int64_t value = 0;
  for (; i < field.size() && isDigit(field[i]); ++i)
    value = std::min<int64_t>(value * 10 + (field[i].unicode() - u'0'),
                              int64_t(std::numeric_limits<int32_t>::max()) + 1);
  if (negative) return int32_t(-value);
  return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

// The file's lines, decoded, empty ones included.
QStringList setupFileLines(const QByteArray& contents) {
  QByteArrayView rest(contents);
  if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c != '\r' && c != '\n') continue;
    lines << decodeLine(rest.sliced(start, i - start));
    if (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < rest.size()) lines << decodeLine(rest.sliced(start));
  return lines;
}

// The walk over a file's lines. A dry walk (no sink) tells nothing and only
// counts; the load walks again with the sink, the same way.
class Walk {
public:
  explicit Walk(SetupFileSink* sink) : sink_(sink) {}

  void take(const QString& line) {
    const bool first = std::exchange(afterHeader_, false);
    if (line.startsWith(u'[')) {
      header(line);
      afterHeader_ = true;
    } else if (current_ && (!line.isEmpty() || (first && takesEmptyLine(current_->kind)))) {
      if (++lines_ > kMostSectionLines) refuse(SetupFileRefusal::Reason::TooManyLines, *current_);
      if (sink_) data(*current_, line);
    }
  }
  // The section before ends here.
  void leave() {
    if (sink_ && current_ && current_->kind == Kind::Names)
      sink_->namesEnd(SetupList(current_->which));
    // The unit type applies once, from the section's last line: setting the
    // window up for a type takes a while and stores the type in the
    // settings, and a file from elsewhere may hold any number of lines.
    if (unitTypeLine_) unitType(*std::exchange(unitTypeLine_, std::nullopt));
    current_ = nullptr;
  }
  // The first bound the walk went past, if any.
  const std::optional<SetupFileRefusal>& refusal() const { return refusal_; }

private:
  // The one-field sections write an empty name, and "[ravon]" no option
  // ticked, as an empty first line.
  static bool takesEmptyLine(Kind kind) {
    return kind == Kind::Gpo3 || kind == Kind::UnitName || kind == Kind::Ravon;
  }

  void header(const QString& line) {
    const Header* h = headerOf(line);
    if (h && h->kind == Kind::Kzm2) {
      oneLinePerKey_ = true;
      return;
    }
    leave();
    current_ = h; // an unknown header: the lines up to the next known one count for nothing
    if (!h) return;
    lines_ = 0;
    if (++sections_[size_t(h - std::begin(kHeaders))] > kMostSections)
      refuse(SetupFileRefusal::Reason::TooManySections, *h);
    if (h->kind == Kind::KeyNames || h->kind == Kind::KeyFunctions) key_ = 0;
    if (sink_ && h->kind == Kind::Names) sink_->namesBegin(SetupList(h->which));
  }

  void refuse(SetupFileRefusal::Reason reason, const Header& h) {
    if (!refusal_) refusal_ = SetupFileRefusal{reason, QString::fromLatin1(h.text)};
  }

  void data(const Header& h, const QString& line) {
    switch (h.kind) {
    case Kind::Kzm1:
      unitTypeLine_ = line;
      return;
    case Kind::Kzm2:
      return;
    case Kind::Lumex:
      return sink_->lumex(line.compare(u"true", Qt::CaseInsensitive) == 0);
    case Kind::Names:
      return sink_->namesLine(SetupList(h.which), cellsOf(line));
    case Kind::Gpo3:
      return sink_->gpo3(keptText(line));
    case Kind::UnitName:
      return sink_->unitName(keptText(line));
    case Kind::Array:
      return array(SetupArray(h.which), line);
    case Kind::Cueroute:
      return cueroute(line);
    case Kind::KeyNames:
      return keyNames(line);
    case Kind::KeyFunctions:
      return keyFunctions(line);
    case Kind::Ravon:
      return ravon(line);
    }
  }

  void unitType(const QString& line) {
    QString rest = line;
    const int32_t vortaflag = wholeNumberOf(qzsr::splittab(rest));
    const int32_t kzm1type = wholeNumberOf(qzsr::splittab(rest));
    sink_->unitType(vortaflag, kzm1type, nextField(rest));
  }

  void array(SetupArray which, const QString& line) {
    const SetupArrayShape shape = at(kShapes, qsizetype(which));
    QList<int> values;
    QString rest = line;
    // Values past the array's last element are dropped.
    while (!rest.isEmpty() && values.size() < shape.elements) {
      const uint8_t v = countOf(qzsr::splittab(rest)).low8;
      values << (v <= shape.largest ? int(v) : kKeep);
    }
    sink_->array(which, values);
  }

  void cueroute(const QString& line) {
    QByteArray routing;
    QString rest = line;
    while (!rest.isEmpty()) {
      const uint8_t v = countOf(qzsr::splittab(rest)).low8;
      if (v > 127) return;
      routing += char(v);
    }
    if (routing.size() == kRoutingBytes) sink_->cueroute(routing);
  }

  void keyNames(const QString& line) {
    QString rest = line;
    const QString bankA = nextField(rest);
    // Bank B: everything after the first TAB, nothing without one.
    if (key_ < kSelectors) sink_->keyNames(key_, bankA, keptText(rest));
    nextKey();
  }

  void keyFunctions(const QString& line) {
    QString rest = line;
    const Count func1 = countOf(qzsr::splittab(rest));
    const Count func2 = countOf(rest);
    if (key_ < kSelectors && func1.value <= kLargestFunction && func2.value <= kLargestFunction)
      sink_->keyFunctions(key_, int32_t(func1.value), int32_t(func2.value));
    nextKey();
  }

  void nextKey() {
    if (key_ < kSelectors) ++key_;
    // The older layout has no lines for the selectors 8 and 9.
    if (!oneLinePerKey_ && key_ == 8) key_ = 10;
  }

  void ravon(const QString& line) {
    const auto has = [&line](const char* word) {
      return line.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    RavonOptions o;
    o.noLfe = has("nolfe");
    o.noCenter = has("nocenter");
    o.noRear = has("norear");
    o.twoInputs71 = has("2x71");
    sink_->ravon(o);
  }

  SetupFileSink* sink_; // none in the dry walk
  const Header* current_ = nullptr;
  std::array<int, std::size(kHeaders)> sections_{}; // by header, how often it stood
  int lines_ = 0;                                    // the lines the open section took
  std::optional<SetupFileRefusal> refusal_;
  bool oneLinePerKey_ = false; // "[KZM2]" seen
  bool afterHeader_ = false;   // the line before was a header
  int32_t key_ = 0;
  std::optional<QString> unitTypeLine_; // the "[KZM-1]" section's last line so far
};

} // namespace

std::optional<SetupFileRefusal> readSetupFile(const QByteArray& contents, SetupFileSink& sink) {
  const QStringList lines = setupFileLines(contents);
  // Counted before anything is applied, by the walk that then loads: so the
  // count and the load cannot disagree on what a line is.
  Walk dry(nullptr);
  for (const QString& line : lines) {
    dry.take(line);
    if (dry.refusal()) return dry.refusal();
  }
  Walk walk(&sink);
  for (const QString& line : lines) walk.take(line);
  walk.leave();
  return std::nullopt;
}

} // namespace kzm1
