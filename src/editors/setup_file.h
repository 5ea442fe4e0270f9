#pragma once
// The set-up file ".qzt": the whole set-up the program holds for the unit, as
// text in 22 sections, each a header line "[Name]" followed by its data lines
// with TAB-separated fields. An array line holds one decimal value per
// element, each followed by a TAB. Lines end with "\n"; text is Latin-1 (the
// program's byte strings), so names come back as typed.
//
// SetupData is what the file holds, gathered from the window by the set-up
// file editor; formatSetupFile() writes it.

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace kzm1 {

struct SetupData {
  // [KZM-1]
  int32_t vortaflag = 0;
  int32_t kzm1type = -1;
  QByteArray version = "??"; // the caption of tkbdversion
  QByteArray model;          // the caption of the type key kvorta
  // [Lumex]
  bool lumex = false;
  // The names sections: one line per row, its cells joined by TAB.
  QList<QByteArray> speakerNames, inputNames, outputNames, cueNames, qinNames;
  QByteArray gpo3;
  // The unit image.
  QByteArray maintrim, alttrim, minitrim, inputtrim, configu, nvramconfig, autosetup;
  // [KZM-1 Keynames]: one line per key-function selector, 18 in all.
  QList<QByteArray> keyNames;
  QByteArray unitName;
  QByteArray gain, mute;
  QByteArray cueroute;
  // [ravon]: the option boxes.
  bool twoInputs71 = false, noCenter = false, noRear = false, noLfe = false;
};

QByteArray formatSetupFile(const SetupData& data);

} // namespace kzm1
