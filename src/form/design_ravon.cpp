// Page 10, Ravon: the Ravon's options, the read button, a note, and the
// listen-back and GPIO test groups.
#include "form/design_tables.h"

namespace kzm1 {

using namespace anchors;

// The table is built once and returned by reference. In design order, rb_listen is created Back
// (index 2, order 120), Side, then Front, while Front sits highest at top 303. The led row is
// created with indices 1, 3, 4, 5 and 6 at orders 125-129, then led[2] at 234 and led[0] at 246.
// The outputs (top 323) sit over the inputs (top 378) in matching columns 34 px apart: led[1] and
// led2[1] at left 103, led[2] and led2[2] at 137, and so on up to 273 for index 6. Index 0 sits at
// 73 and 72.
const std::vector<ControlDesign>& ravonPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 59, .kind = "GroupBox", .name = "GroupBox15",
       .left = 59, .top = 129, .width = 175, .height = 142, .page = 10, .focusOrder = 0,
       .text = "Options"},
      {.order = 60, .kind = "CheckBox", .name = "cbNoLFE",
       .left = 74, .top = 162, .width = 100, .height = 20, .page = 10, .parent = "GroupBox15",
       .focusOrder = 3, .text = "No LFE", .events = {"Action"}},
      {.order = 115, .kind = "CheckBox", .name = "cbnocenter",
       .left = 73, .top = 186, .width = 100, .height = 20, .page = 10, .parent = "GroupBox15",
       .focusOrder = 4, .text = "No Center", .events = {"Action"}},
      {.order = 116, .kind = "CheckBox", .name = "cbnorear",
       .left = 73, .top = 213, .width = 136, .height = 20, .page = 10, .parent = "GroupBox15",
       .focusOrder = 5, .text = "No Rear Speakers", .events = {"Action"}},
      {.order = 117, .kind = "CheckBox", .name = "cb2x71",
       .left = 74, .top = 242, .width = 136, .height = 20, .page = 10, .parent = "GroupBox15",
       .focusOrder = 6, .text = "Two 7.1 Inputs", .events = {"Action"}},
      {.order = 118, .kind = "TextArea", .name = "TextArea4",
       .left = 59, .top = 442, .width = 680, .height = 159, .page = 10, .anchors = L | T | R | B,
       .focusOrder = 4,
       .text = "Connect to Ravon via USB\r"
               "The three hardware options should be set to suit your installation and can only "
               "be set in Ravon using this program.\r"
               "No LFE - Add the LFE Input to L+R O/Ps\r"
               "No Center- Add the Center input to L+R O/Ps\r"
               "No Rear Speakers - Add Lb to Ls and Rb to Rs",
       .multiline = true},
      {.order = 119, .kind = "GroupBox", .name = "gblisten",
       .left = 391, .top = 274, .width = 117, .height = 139, .page = 10, .focusOrder = 5,
       .text = "Listen Back"},
      {.order = 120, .kind = "RadioButton", .name = "rb_listen", .index = 2,
       .left = 408, .top = 378, .width = 100, .height = 20, .page = 10, .parent = "gblisten",
       .focusOrder = 0, .text = "Back"},
      {.order = 121, .kind = "RadioButton", .name = "rb_listen", .index = 1,
       .left = 408, .top = 335, .width = 100, .height = 20, .page = 10, .parent = "gblisten",
       .focusOrder = 1, .text = "Side"},
      {.order = 122, .kind = "RadioButton", .name = "rb_listen", .index = 0,
       .left = 408, .top = 303, .width = 100, .height = 20, .page = 10, .parent = "gblisten",
       .focusOrder = 2, .text = "Front"},
      {.order = 123, .kind = "BevelButton", .name = "kreadravon",
       .left = 520, .top = 55, .width = 111, .height = 40, .page = 10, .focusOrder = 1,
       .text = "Read Ravon", .events = {"Action"}},
      {.order = 124, .kind = "GroupBox", .name = "gbgptest",
       .left = 59, .top = 274, .width = 286, .height = 139, .page = 10, .focusOrder = 6,
       .text = "GPIO Test"},
      {.order = 125, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 1,
       .left = 103, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 1, .events = {"action", "open1"}},
      {.order = 126, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 3,
       .left = 171, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 3, .events = {"action", "open1"}},
      {.order = 127, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 4,
       .left = 205, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 4, .events = {"action", "open1"}},
      {.order = 128, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 5,
       .left = 239, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 5, .events = {"action", "open1"}},
      {.order = 129, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 6,
       .left = 273, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 6, .events = {"action", "open1"}},
      // The input keys, created from 7 down to 0.
      {.order = 130, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 7,
       .left = 307, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 8, .events = {"open1"}},
      {.order = 131, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 6,
       .left = 273, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 9, .events = {"open1"}},
      {.order = 132, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 5,
       .left = 239, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 10, .events = {"open1"}},
      {.order = 133, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 4,
       .left = 205, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 11, .events = {"open1"}},
      {.order = 134, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 3,
       .left = 171, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 12, .events = {"open1"}},
      {.order = 135, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 2,
       .left = 137, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 13, .events = {"open1"}},
      {.order = 136, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 1,
       .left = 103, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 14, .events = {"open1"}},
      {.order = 137, .kind = "qzkey", .base = "Canvas", .name = "led2", .index = 0,
       .left = 72, .top = 378, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 15, .events = {"open1"}},
      {.order = 138, .kind = "Label", .name = "Label1",
       .left = 69, .top = 294, .width = 100, .height = 20, .page = 10, .parent = "gbgptest",
       .focusOrder = 16, .text = "GP Outputs"},
      {.order = 229, .kind = "Label", .name = "Label14",
       .left = 70, .top = 352, .width = 100, .height = 20, .page = 10, .parent = "gbgptest",
       .focusOrder = 17, .text = "GP Inputs"},
      {.order = 234, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 2,
       .left = 137, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 18, .events = {"action", "open1"}},
      {.order = 246, .kind = "qzkey", .base = "Canvas", .name = "led", .index = 0,
       .left = 73, .top = 323, .width = 22, .height = 22, .page = 10, .parent = "gbgptest",
       .focusOrder = 19, .events = {"action", "open1"}},
      {.order = 247, .kind = "Label", .name = "Label15",
       .left = 59, .top = 55, .width = 449, .height = 40, .page = 10, .focusOrder = 7,
       .textSize = 20, .text = "Connect to the Ravon via the USB on the rear!"},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
