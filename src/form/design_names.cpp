// Page 4, Names: the name lists of speakers, inputs, outputs, cue sends and
// cue inputs, and the unit's own name.
#include "form/design_tables.h"
#include "foundation/longest_field.h"

namespace kzm1 {

using namespace anchors;

// The table is built once and returned by reference. Children of the arrayed group boxes name
// their parent as name, "$", index, with the name spelled as in that member's row: "gnames$0" for
// member 0 and "Gnames$1" to "Gnames$3" for the rest. Renaming or reindexing a group box therefore
// means editing its children's parent strings too. columnWidths gives one \r-separated width per
// column, three for lb_names' columnCount 3. lb_output sets columnCount 4 and no widths. Order 38
// between gnames 37 and lb_names 39 belongs to another table. TF_name's length cap comes from
// kLongestField.
const std::vector<ControlDesign>& namesPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 37, .kind = "GroupBox", .name = "gnames", .index = 0,
       .left = 20, .top = 37, .width = 719, .height = 194, .page = 4,
       .anchors = L | T | R, .text = "Speaker Names"},
      {.order = 39, .kind = "qzlistbox", .base = "ListBox", .name = "lb_names",
       .left = 29, .top = 67, .width = 699, .height = 151, .page = 4, .parent = "gnames$0",
       .anchors = L | T | R | B, .columnCount = 3, .columnWidths = "50%\r30%\r20%",
       .events = {"Open"}},
      // The design spells members 1 to 3 of `gnames` with a capital.
      {.order = 40, .kind = "GroupBox", .name = "Gnames", .index = 1,
       .left = 20, .top = 229, .width = 417, .height = 191, .page = 4,
       .anchors = L | T | R, .text = "Input Names"},
      {.order = 41, .kind = "qzlistbox", .base = "ListBox", .name = "lb_input",
       .left = 29, .top = 252, .width = 396, .height = 153, .page = 4, .parent = "Gnames$1",
       .anchors = L | R | B, .columnCount = 2, .columnWidths = "50%\r50%", .events = {"Open"}},
      {.order = 42, .kind = "GroupBox", .name = "Gnames", .index = 2,
       .left = 20, .top = 421, .width = 417, .height = 108, .page = 4,
       .anchors = L | T | R, .text = "Output Names"},
      {.order = 43, .kind = "qzlistbox", .base = "ListBox", .name = "lb_output",
       .left = 29, .top = 446, .width = 395, .height = 73, .page = 4, .parent = "Gnames$2",
       .anchors = L | R | B, .columnCount = 4, .events = {"Open", "CellClick"}},
      {.order = 221, .kind = "TextArea", .name = "TextArea1",
       .left = 15, .top = 531, .width = 724, .height = 92, .page = 4,
       .anchors = L | R | B,
       .text = "Edit the names as you require save and send to the KZM-1\r"
               "\r"
               "Note. On the KZM-1-Vorta these names are set by the KZM1-Vorta2 program, If you "
               "have up to 8 channels they can also be set by this program. ",
       .multiline = true},
      {.order = 222, .kind = "GroupBox", .name = "GroupBox14",
       .left = 448, .top = 335, .width = 290, .height = 121, .page = 4,
       .anchors = T | R, .text = "Cue Sends"},
      {.order = 223, .kind = "qzlistbox", .base = "ListBox", .name = "lb_cues",
       .left = 459, .top = 353, .width = 268, .height = 97, .page = 4, .parent = "GroupBox14",
       .anchors = T | R | B, .columnCount = 2, .columnWidths = "50%\r50%", .events = {"Open"}},
      {.order = 224, .kind = "GroupBox", .name = "Gnames", .index = 3,
       .left = 447, .top = 229, .width = 292, .height = 100, .page = 4,
       .anchors = T | R, .text = "Cue I/P Names"},
      {.order = 225, .kind = "qzlistbox", .base = "ListBox", .name = "lb_qin",
       .left = 458, .top = 252, .width = 270, .height = 71, .page = 4, .parent = "Gnames$3",
       .anchors = T | R | B, .columnCount = 2, .columnWidths = "50%\r50%", .events = {"Open"}},
      {.order = 226, .kind = "GroupBox", .name = "GroupBox23",
       .left = 447, .top = 466, .width = 291, .height = 58, .page = 4,
       .anchors = T | R, .text = "KZM-1 Unit  Name"},
      {.order = 227, .kind = "TextField", .name = "TF_name",
       .left = 459, .top = 489, .width = 203, .height = 30, .page = 4, .parent = "GroupBox23",
       .text = "KZM-1", .maxLength = kLongestField},
      {.order = 228, .kind = "BevelButton", .name = "BevelButton12",
       .left = 668, .top = 489, .width = 46, .height = 30, .page = 4, .parent = "GroupBox23",
       .text = "Set", .events = {"Action"}},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
