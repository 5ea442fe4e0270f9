/*
 * Each list is a function-local static, built on first call and returned by reference for the rest
 * of the run.
 */
#include "editors/key_function_lists.h"

namespace kzm1::keylists {

const QList<QByteArray>& knob() {
  // Ten entries, in the knob's order.
  static const QList<QByteArray> list{"Mute",   "Dim",   "Cal-A", "Cal-B",   "A/B Sel",
                                      "U.Bank", "GPO-3", "Mono",  "Speaker", "T/B 1"};
  return list;
}

const QList<QByteArray>& user12() {
  // Eight entries.
  static const QList<QByteArray> list{"Off",      "Cues Pg",  "In/Out Pg", "I/P Sel",
                                      "Spk Solo", "Spk Mute", "U.Bank",    "Select Page"};
  return list;
}

const QList<QByteArray>& demo() {
  // Fifty-four entries, so the valid indices run from 0 to 53.
  static const QList<QByteArray> list{
      "Off",      "H/P",      "HP A/B",   "S.L/S",     "SLS A/B",   "I/P Inc",  "I/P Sel",
      "Sum",      "Speaker",  "Spk.Solo", "Spk.Mute",  "A/B Sel",   "AutoT/B",  "A/R T/B",
      "Auto SLS", "GPO-3",    "Defeat",   "Cues Pg",   "In/Out Pg", "Main L/S", "Alt L/S",
      "Mini L/S", "Main I/P", "Alt I/P",  "St 1 I/P",  "St 2 I/P",  "St 3 I/P", "St 4 I/P",
      "T/B 1",    "T/B 2",    "T/B 1x",   "T/B 2x",    "Listen 1",  "Listen 2", "Cal A",
      "Cal B",    "U.Bank",   "Mono",     "Stereo",    "5.1",       "7.1",      "Atmos",
      "Dft Fmt",  "U-Sur",    "pk hold",  "MeterCues", "St.Down",   "DownMix",  "L-R",
      "Swap L/R", "MicLine",  "Bass-X",   "LFE +10",   "Insert"};
  return list;
}

} // namespace kzm1::keylists
