#pragma once
// The set-up file ".qzt": the whole set-up the program holds for the unit, as
// text in 22 sections, each a header line "[Name]" followed by its data lines
// with TAB-separated fields. An array line holds one decimal value per
// element, each followed by a TAB.
//
// The file is written as UTF-8 with "\n" line ends, so names typed by the
// user come back as typed whatever their characters. TAB, CR and LF inside a
// field are dropped, so a field never splits its line or the line layout. A
// key line that would be empty is written as a lone TAB, which the reader
// counts as the selector's line and which matches no function name, so the
// later keys keep their places. An empty GPO-3 or unit name is an empty
// line, and so is the "[ravon]" line with no option ticked; the reader takes
// an empty line as such only right after its header.
//
// A set-up file as the program writes it is 80 to 90 lines, under 25 kB.
// Nothing larger than kSetupFileLimit is read or written, and nothing but a
// regular file is read: a pipe or a device would block the window at its
// open, a huge file would fill the memory.
//
// SetupData is what the file holds, gathered from the window by the set-up
// file editor; formatSetupFile() writes it. The reader is setup_file_reader.h.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kzm1 {

inline constexpr qsizetype kSetupFileLimit = 1024 * 1024;

struct SetupData {
  // [KZM-1]
  int32_t vortaflag = 0;
  int32_t kzm1type = -1;
  QString version = QStringLiteral("??"); // the caption of tkbdversion
  QString model;                          // the caption of the type key kvorta
  // [Lumex]
  bool lumex = false;
  // The names sections: one line per row, its cells.
  QList<QStringList> speakerNames, inputNames, outputNames, cueNames, qinNames;
  QString gpo3;
  // The unit image.
  QByteArray maintrim, alttrim, minitrim, inputtrim, configu, nvramconfig, autosetup;
  // [KZM-1 Keynames]: per key-function selector (18 in all) the name of its
  // bank-A function and, for selectors 0 to 7, of its bank-B function.
  QList<QStringList> keyNames;
  QString unitName;
  QByteArray gain, mute;
  QByteArray cueroute;
  // [ravon]: the option boxes.
  bool twoInputs71 = false, noCenter = false, noRear = false, noLfe = false;
};

QByteArray formatSetupFile(const SetupData& data);

} // namespace kzm1
