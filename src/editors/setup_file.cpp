/*
 * Turns SetupData into the text of a set-up file. A Writer collects UTF-8 lines, each section
 * being a header line followed by its data lines, and formatSetupFile writes the sections in a
 * fixed order. Every field loses its TAB, CR and LF before the fields are joined by TABs, so no
 * value can split its line. Arrays are written as unsigned decimals, each followed by a TAB.
 */
#include "editors/setup_file.h"

namespace kzm1 {

namespace {

// A field as the file keeps it: without TAB, CR and LF.
QString fileField(const QString& text) {
  QString kept = text;
  // For example, "A\tB\n" is kept as "AB".
  kept.removeIf([](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; });
  return kept;
}

// Fields joined by TAB, each without the characters that would split it.
QString fieldsLine(const QStringList& fields) {
  QStringList kept;
  kept.reserve(fields.size());
  for (const QString& f : fields) kept << fileField(f);
  return kept.join(u'\t');
}

class Writer {
public:
  // Every line ends with '\n', the last one included.
  void line(const QString& text) { out_ += text.toUtf8() + '\n'; }
  void section(const char* header, const QStringList& lines) {
    line(QString::fromLatin1(header));
    for (const QString& l : lines) line(l);
  }
  void section(const char* header, const QString& oneLine) {
    section(header, QStringList{oneLine});
  }
  void names(const char* header, const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& cells : rows) lines << fieldsLine(cells);
    section(header, lines);
  }
  // Each element's decimal value and a TAB.
  void array(const char* header, const QByteArray& values) {
    QString text;
    // Each byte is read as unsigned, so 0xFF is written as 255 rather than -1: the bytes {1, 200}
    // give "1\t200\t".
    for (const char v : values) text += QString::number(uint8_t(v)) + u'\t';
    section(header, text);
  }
  QByteArray text() const { return out_; }

private:
  QByteArray out_;
};

QString ravonWords(const SetupData& d) {
  QString words;
  // The words follow a fixed order and each is added only when its option is ticked. With no
  // option ticked the section's line is empty.
  if (d.twoInputs71) words += QStringLiteral("2x71 ");
  if (d.noCenter) words += QStringLiteral("nocenter  ");
  if (d.noRear) words += QStringLiteral("norear ");
  if (d.noLfe) words += QStringLiteral("nolfe");
  return words;
}

} // namespace

QByteArray formatSetupFile(const SetupData& d) {
  Writer w;
  // One line of four fields: vortaflag, kzm1type, the version caption and the model caption.
  w.section("[KZM-1]", fieldsLine({QString::number(d.vortaflag), QString::number(d.kzm1type),
                                   d.version, d.model}));
  // This header is written with no data lines after it.
  w.line(QStringLiteral("[KZM2]"));
  w.section("[Lumex]", d.lumex ? QStringLiteral("true") : QStringLiteral("false"));
  w.names("[Speaker Names]", d.speakerNames);
  w.names("[Input Names]", d.inputNames);
  w.names("[Output Names]", d.outputNames);
  w.names("[Cue Names]", d.cueNames);
  w.names("[Qin Names]", d.qinNames);
  w.section("[GPO-3]", fileField(d.gpo3));
  w.array("[Main Trim]", d.maintrim);
  w.array("[Alt Trim]", d.alttrim);
  w.array("[Mini Trim]", d.minitrim);
  w.array("[Input Trim]", d.inputtrim);
  w.array("[ConfigU]", d.configu);
  w.array("[NVramConfig]", d.nvramconfig);
  w.array("[AutoSetup]", d.autosetup);
  QStringList keys;
  // One line is written per selector, in selector order, so a line's position stands for its
  // selector.
  for (const QStringList& names : d.keyNames) {
    const QString line = fieldsLine(names);
    // An empty line would not count: the reader would put every later key
    // on the selector before its own.
    keys << (line.isEmpty() ? QStringLiteral("\t") : line);
  }
  w.section("[KZM-1 Keynames]", keys);
  w.section("[KZM-1 unitname]", fileField(d.unitName));
  w.array("[Gain]", d.gain);
  w.array("[Mute]", d.mute);
  w.array("[cueroute]", d.cueroute);
  w.section("[ravon]", ravonWords(d));
  return w.text();
}

} // namespace kzm1
