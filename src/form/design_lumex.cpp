// Page 11, Lumex: the Lumex's output list, format keys, rear switch, set-up
// pop-up, link key, a note, a heading and the read button.
#include "form/design_tables.h"

namespace kzm1 {

using namespace anchors;

// The table is built once, as a function-local static, and returned by reference. Orders 46-58
// come before the Ravon page's 59, and Label16 and BevelButton10 take 248-249, after Ravon's
// 246-247, so the heading and the read button come last on this page in design order. Every child
// names its group box by plain name, and each group box's order is below its children's, for
// example GroupBox17 48 before klumexfmt 49-52 and klumexsw 53. pulumex carries its four entries,
// Off to 5.1/7.1/9.1.2, in one text split by \r, which designLines turns into separate lines.
const std::vector<ControlDesign>& lumexPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 46, .kind = "GroupBox", .name = "GroupBox16",
       .left = 39, .top = 111, .width = 456, .height = 203, .page = 11, .focusOrder = 0,
       .text = "Speaker Names"},
      {.order = 47, .kind = "ListBox", .name = "lb_lumex",
       .left = 50, .top = 144, .width = 434, .height = 157, .page = 11, .parent = "GroupBox16",
       .focusOrder = 0, .columnCount = 4, .events = {"Open", "CellClick"}},
      {.order = 48, .kind = "GroupBox", .name = "GroupBox17",
       .left = 39, .top = 323, .width = 167, .height = 157, .page = 11, .focusOrder = 4,
       .text = "Lumex Controls"},
      // Indexed by the Lumex speaker-format codes, created 2, 5, 9, 6.
      {.order = 49, .kind = "qzkey", .base = "Canvas", .name = "klumexfmt", .index = 2,
       .left = 49, .top = 353, .width = 70, .height = 35, .page = 11, .parent = "GroupBox17",
       .focusOrder = 0, .events = {"open1", "action"}},
      {.order = 50, .kind = "qzkey", .base = "Canvas", .name = "klumexfmt", .index = 5,
       .left = 130, .top = 353, .width = 70, .height = 35, .page = 11, .parent = "GroupBox17",
       .focusOrder = 1, .events = {"open1", "action"}},
      {.order = 51, .kind = "qzkey", .base = "Canvas", .name = "klumexfmt", .index = 9,
       .left = 130, .top = 392, .width = 70, .height = 35, .page = 11, .parent = "GroupBox17",
       .focusOrder = 3, .events = {"open1", "action"}},
      {.order = 52, .kind = "qzkey", .base = "Canvas", .name = "klumexfmt", .index = 6,
       .left = 50, .top = 392, .width = 70, .height = 35, .page = 11, .parent = "GroupBox17",
       .focusOrder = 4, .events = {"open1", "action"}},
      {.order = 53, .kind = "qzkey", .base = "Canvas", .name = "klumexsw",
       .left = 49, .top = 433, .width = 150, .height = 37, .page = 11, .parent = "GroupBox17",
       .focusOrder = 5, .events = {"open1", "action"}},
      {.order = 54, .kind = "GroupBox", .name = "GroupBox18",
       .left = 225, .top = 332, .width = 161, .height = 56, .page = 11, .focusOrder = 6,
       .text = "Lumex Config"},
      {.order = 55, .kind = "PopupMenu", .name = "pulumex",
       .left = 237, .top = 359, .width = 138, .height = 20, .page = 11, .parent = "GroupBox18",
       .focusOrder = 0,
       .text = "Off\r"
               "8 Channel\r"
               "5.1/7.1/7.1.4\r"
               "5.1/7.1/9.1.2",
       .listIndex = 0, .events = {"Change"}},
      {.order = 56, .kind = "GroupBox", .name = "GroupBox19",
       .left = 225, .top = 413, .width = 268, .height = 58, .page = 11, .focusOrder = 7,
       .text = "Output 5 and 6 Links"},
      {.order = 57, .kind = "qzkey", .base = "Canvas", .name = "krearsw",
       .left = 236, .top = 440, .width = 246, .height = 23, .page = 11, .parent = "GroupBox19",
       .focusOrder = 0, .events = {"action"}},
      {.order = 58, .kind = "TextArea", .name = "TextArea3",
       .left = 32, .top = 507, .width = 710, .height = 114, .page = 11, .anchors = L | T | R | B,
       .focusOrder = 9,
       .text = "Connect directly to  Lumex, you can read the current settings and save new "
               "settings. O/P 5&6 Links must be set in the LUMEX and in this program\r"
               "\r"
               "You can save the Lumex settings to disc for later recall. ",
       .alignment = 1, .multiline = true},
      {.order = 248, .kind = "Label", .name = "Label16",
       .left = 39, .top = 59, .width = 467, .height = 40, .page = 11, .focusOrder = 10,
       .textSize = 20, .text = "Connect to the Lumex via the USB on the rear!"},
      {.order = 249, .kind = "BevelButton", .name = "BevelButton10",
       .left = 525, .top = 59, .width = 103, .height = 40, .page = 11, .focusOrder = 11,
       .text = "Read Lumex", .events = {"Action"}},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
