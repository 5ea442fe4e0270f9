#include "form/pending_controls.h"

namespace kzm1 {

const QStringList& pendingControls() {
  static const QStringList names{
      // Cues.
      "sls",
      "slsin",
      "hp",
      "q1",
      "q2",
      "q3",
      "ql",
      "GroupBox21",
      "kcues",
      // Auto.
      "GroupBox22",
      "kauto",
      "kname",
      "klb1",
      "klb2",
      "ksls",
      "kmain",
      "kinttb",
      "kexttb",
      "TextArea3",
      // Ravon.
      "GroupBox15",
      "cbNoLFE",
      "cbnocenter",
      "cbnorear",
      "cb2x71",
      "TextArea4",
      "gblisten",
      "rb_listen",
      "kreadravon",
      "gbgptest",
      "led",
      "led2",
      "Label1",
      "Label14",
      "Label15",
      // Lumex.
      "GroupBox16",
      "GroupBox17",
      "GroupBox18",
      "GroupBox19",
      "klumexfmt",
      "klumexsw",
      "krearsw",
      "pulumex",
      "lb_lumex",
      "Label16",
      "Label17",
      "BevelButton10",
      // Cal.
      "GroupBox1",
      "GroupBox27",
      "GroupBox31",
      "GroupBox32",
      "GroupBox34",
      "GroupBox35",
      "GroupBox36",
      "GroupBox37",
      // Until the grids exist, CalEditor::updcal takes no pair as selected.
      "lb_out_cal",
      "lb_in_cal",
      "gbcal",
      "gbrename",
      "s_cal",
      "t_cal",
      "s_min",
      "s_max",
      "tbcellname",
      "kcalset",
      "kCal",
      "krename",
      "ksolodefeat",
      "tpass",
      "BevelButton13",
      "trim_mono",
      "trim_51",
      "trim_71",
      "trim_lcrs",
      "gb_head",
      "Gb_0fs",
      "rbheadroom",
      "rb0fs",
      "rb_speak",
      // Until this field exists, CalEditor::speakerCount reads the counts it would hold.
      "spkcount",
  };
  return names;
}

bool isPendingControl(const QString& name) {
  return pendingControls().contains(name, Qt::CaseInsensitive);
}

} // namespace kzm1
