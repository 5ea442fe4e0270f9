// Page 1, Connect: the MIDI link's status key, the software revisions and the
// hidden network group.
#include "form/design_tables.h"

namespace kzm1 {

using namespace anchors;

// Builds the table once, on the first call, as a function-local static and returns a reference to
// it, so pointers to its rows stay valid for the rest of the program. Its orders run 2-10, 13-20,
// 30-36 and 232-233. Each parent's order is below its children's, for example GBMidi 3 before
// showmidi 4 and kview 5, and GBEnet 18, then GroupBox2 19, then scan 20. comtype[1] (Enet) at 232
// comes before comtype[0] (USB) at 233, so Enet comes first in design order even though USB starts
// checked. Designators must keep the struct's member order or the table will not compile, and
// unset fields keep their defaults.
const std::vector<ControlDesign>& connectPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 2, .kind = "ProgressWheel", .name = "ProgressWheel1", .index = 1,
       .left = 457, .top = 445, .width = 18, .height = 20, .page = 1,
       .anchors = L | B, .visible = false},
      {.order = 3, .kind = "GroupBox", .name = "GBMidi",
       .left = 118, .top = 47, .width = 621, .height = 72, .page = 1,
       .anchors = L | T | R, .text = "Midi Port"},
      {.order = 4, .kind = "qzkey", .base = "Canvas", .name = "showmidi",
       .left = 130, .top = 76, .width = 487, .height = 25, .page = 1, .parent = "GBMidi",
       .anchors = L | T | R, .events = {"action", "open1"}},
      {.order = 5, .kind = "BevelButton", .name = "kview",
       .left = 629, .top = 76, .width = 97, .height = 22, .page = 1, .parent = "GBMidi",
       .anchors = T | R, .text = "View Comms", .events = {"Action"}},
      {.order = 6, .kind = "GroupBox", .name = "GroupBox5",
       .left = 17, .top = 556, .width = 709, .height = 69, .page = 1,
       .anchors = L | R | B, .text = "S/W Revision"},
      {.order = 7, .kind = "Label", .name = "corerev",
       .left = 275, .top = 577, .width = 266, .height = 16, .page = 1, .parent = "GroupBox5",
       .anchors = None, .text = "?.?", .transparent = true},
      {.order = 8, .kind = "Label", .name = "mainrev",
       .left = 37, .top = 574, .width = 266, .height = 16, .page = 1, .parent = "GroupBox5",
       .anchors = None, .text = "?.?", .transparent = true},
      {.order = 9, .kind = "PushButton", .name = "kreadeprom",
       .left = 649, .top = 577, .width = 71, .height = 22, .page = 1, .parent = "GroupBox5",
       .anchors = T | R, .text = "Read", .events = {"Action"}},
      {.order = 10, .kind = "aversion", .base = "Label", .name = "aversion1",
       .left = 37, .top = 602, .width = 368, .height = 20, .page = 1, .parent = "GroupBox5",
       .text = "Untitled"},
      {.order = 13, .kind = "CheckBox", .name = "cbtest",
       .left = 30, .top = 451, .width = 100, .height = 20, .page = 1,
       .anchors = L | B, .visible = false, .text = "Show Test", .value = false,
       .events = {"Action", "Open"}},
      {.order = 14, .kind = "BevelButton", .name = "BevelButton1",
       .left = 611, .top = 445, .width = 115, .height = 22, .page = 1,
       .anchors = R | B, .text = "Read User keys", .events = {"Action"}},
      {.order = 15, .kind = "BevelButton", .name = "BevelButton11",
       .left = 332, .top = 445, .width = 113, .height = 22, .page = 1,
       .anchors = L | B, .visible = false, .text = "Demo User keys", .events = {"Action"}},
      {.order = 16, .kind = "TextArea", .name = "TextArea5",
       .left = 17, .top = 473, .width = 709, .height = 81, .page = 1,
       .anchors = L | R | B,
       .text = "Updates\r"
               "1) Read user keys from KZM-1: Keep this program in sync with the KZM-1.\r"
               "2) Save and load user keys by name instead of reference: Allows more "
               "flexibility. User key files can be used on any version of the KZM-1.",
       .multiline = true},
      {.order = 17, .kind = "CheckBox", .name = "mtrbtnenable",
       .left = 131, .top = 451, .width = 172, .height = 20, .page = 1,
       .anchors = L | B, .visible = false, .text = "Enable TFT Screen Buttons", .value = false},
      {.order = 18, .kind = "GroupBox", .name = "GBEnet",
       .left = 19, .top = 115, .width = 707, .height = 319, .page = 1,
       .anchors = L | T | R, .visible = false, .text = "Ethernet"},
      {.order = 19, .kind = "GroupBox", .name = "GroupBox2",
       .left = 30, .top = 140, .width = 360, .height = 55, .page = 1, .parent = "GBEnet",
       .text = "Computer Address - Network interface"},
      {.order = 20, .kind = "BevelButton", .name = "scan",
       .left = 323, .top = 161, .width = 60, .height = 22, .page = 1, .parent = "GroupBox2",
       .text = "refresh", .events = {"Action"}},
      {.order = 30, .kind = "PopupMenu", .name = "net",
       .left = 183, .top = 160, .width = 128, .height = 24, .page = 1, .parent = "GroupBox2",
       .text = "Default", .listIndex = 0, .events = {"Open", "Change"}},
      {.order = 31, .kind = "Label", .name = "localaddress",
       .left = 37, .top = 163, .width = 134, .height = 20, .page = 1, .parent = "GroupBox2",
       .text = "Default"},
      {.order = 32, .kind = "PushButton", .name = "ksend1",
       .left = 30, .top = 207, .width = 118, .height = 22, .page = 1, .parent = "GBEnet",
       .anchors = None, .textSize = 12, .text = "Discover", .events = {"Action"}},
      {.order = 33, .kind = "Label", .name = "kselected",
       .left = 423, .top = 160, .width = 270, .height = 20, .page = 1, .parent = "GBEnet",
       .anchors = L | T | R, .text = "Discover and select the kzm-1"},
      {.order = 34, .kind = "lbenet", .base = "ListBox", .name = "lbdiscover",
       .left = 173, .top = 196, .width = 536, .height = 78, .page = 1, .parent = "GBEnet",
       .anchors = L | T | R, .hasHeading = true, .horizontalScroll = true,
       .events = {"CellClick"}},
      {.order = 35, .kind = "ListBox", .name = "lbenetcom",
       .left = 29, .top = 293, .width = 679, .height = 126, .page = 1, .parent = "GBEnet",
       .anchors = L | T | R, .hasHeading = false, .horizontalScroll = false},
      {.order = 36, .kind = "GroupBox", .name = "GroupBox26",
       .left = 28, .top = 46, .width = 78, .height = 60, .page = 1,
       .visible = false, .text = "Connect"},
      {.order = 232, .kind = "RadioButton", .name = "comtype", .index = 1,
       .left = 37, .top = 81, .width = 69, .height = 20, .page = 1, .parent = "GroupBox26",
       .text = "Enet", .value = false, .events = {"Action"}},
      {.order = 233, .kind = "RadioButton", .name = "comtype", .index = 0,
       .left = 37, .top = 60, .width = 69, .height = 20, .page = 1, .parent = "GroupBox26",
       .text = "USB", .value = true, .events = {"Action"}},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
