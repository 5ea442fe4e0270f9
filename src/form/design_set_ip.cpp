// Page 5, Set IP: the unit's IP address and mask.
#include "form/design_tables.h"

namespace kzm1 {

using namespace anchors;

// The table is built once and returned by reference; its rows take the consecutive orders 236-243.
// gb_mask sits beside GroupBox12 (same top 161, left 314 against 99), yet it comes after the Notes
// box in design order, at 242, with ipmask at 243. Both text fields start disabled, with a
// placeholder address in a fixed 14-point size, and no row in this table enables them. kreadip and
// ksetip name no parent and share top 254, lying below both group boxes.
const std::vector<ControlDesign>& setIpPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 236, .kind = "GroupBox", .name = "GroupBox12",
       .left = 99, .top = 161, .width = 203, .height = 64, .page = 5, .text = "IP Address"},
      {.order = 237, .kind = "TextField", .name = "ipaddr",
       .left = 120, .top = 190, .width = 164, .height = 26, .page = 5, .parent = "GroupBox12",
       .enabled = false, .textSize = 14, .text = "000.000.000.000", .alignment = 2},
      {.order = 238, .kind = "PushButton", .name = "kreadip",
       .left = 162, .top = 254, .width = 80, .height = 22, .page = 5,
       .text = "Read", .events = {"Action"}},
      {.order = 239, .kind = "PushButton", .name = "ksetip",
       .left = 375, .top = 254, .width = 80, .height = 22, .page = 5,
       .text = "Set", .events = {"Action"}},
      {.order = 240, .kind = "GroupBox", .name = "GroupBox13",
       .left = 37, .top = 334, .width = 706, .height = 176, .page = 5,
       .anchors = L | T | R, .text = "Notes"},
      {.order = 241, .kind = "TextArea", .name = "TextArea2",
       .left = 45, .top = 356, .width = 689, .height = 144, .page = 5, .parent = "GroupBox13",
       .anchors = L | T | R,
       .text = "IP Address\r"
               "Read first, If you cannot read the IP Address then read and write of the IP "
               "Address is not enabled in the unit.\r"
               "IP Mask\r"
               "On later units you can also set the IP Mask, if you cannot edit the IP Mask then "
               "it is fixed at 255.255.255.000.",
       .multiline = true},
      {.order = 242, .kind = "GroupBox", .name = "gb_mask",
       .left = 314, .top = 161, .width = 203, .height = 64, .page = 5, .text = "IP Mask"},
      {.order = 243, .kind = "TextField", .name = "ipmask",
       .left = 337, .top = 190, .width = 164, .height = 26, .page = 5, .parent = "gb_mask",
       .enabled = false, .textSize = 14, .text = "255.255.255.000", .alignment = 2},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
