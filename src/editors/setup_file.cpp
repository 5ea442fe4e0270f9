#include "editors/setup_file.h"

namespace kzm1 {

namespace {

class Writer {
public:
  void line(const QByteArray& text) { out_ += text + '\n'; }
  void section(const char* header, const QList<QByteArray>& lines) {
    line(header);
    for (const QByteArray& l : lines) line(l);
  }
  void section(const char* header, const QByteArray& oneLine) {
    section(header, QList<QByteArray>{oneLine});
  }
  // Each element's decimal value and a TAB.
  void array(const char* header, const QByteArray& values) {
    QByteArray text;
    for (const char v : values) text += QByteArray::number(uint8_t(v)) + '\t';
    section(header, text);
  }
  QByteArray text() const { return out_; }

private:
  QByteArray out_;
};

QByteArray ravonWords(const SetupData& d) {
  QByteArray words;
  if (d.twoInputs71) words += "2x71 ";
  if (d.noCenter) words += "nocenter  ";
  if (d.noRear) words += "norear ";
  if (d.noLfe) words += "nolfe";
  return words;
}

} // namespace

QByteArray formatSetupFile(const SetupData& d) {
  Writer w;
  w.section("[KZM-1]", QByteArray::number(d.vortaflag) + '\t' + QByteArray::number(d.kzm1type) +
                           '\t' + d.version + '\t' + d.model);
  w.line("[KZM2]");
  w.section("[Lumex]", d.lumex ? QByteArray("true") : QByteArray("false"));
  w.section("[Speaker Names]", d.speakerNames);
  w.section("[Input Names]", d.inputNames);
  w.section("[Output Names]", d.outputNames);
  w.section("[Cue Names]", d.cueNames);
  w.section("[Qin Names]", d.qinNames);
  w.section("[GPO-3]", d.gpo3);
  w.array("[Main Trim]", d.maintrim);
  w.array("[Alt Trim]", d.alttrim);
  w.array("[Mini Trim]", d.minitrim);
  w.array("[Input Trim]", d.inputtrim);
  w.array("[ConfigU]", d.configu);
  w.array("[NVramConfig]", d.nvramconfig);
  w.array("[AutoSetup]", d.autosetup);
  w.section("[KZM-1 Keynames]", d.keyNames);
  w.section("[KZM-1 unitname]", d.unitName);
  w.array("[Gain]", d.gain);
  w.array("[Mute]", d.mute);
  w.array("[cueroute]", d.cueroute);
  w.section("[ravon]", ravonWords(d));
  return w.text();
}

} // namespace kzm1
