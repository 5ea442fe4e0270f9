// The window's controls outside the pages.
#include "form/design_tables.h"

namespace kzm1 {

using namespace anchors;

// The rows live in a function-local static that is built on the first call and shared by later
// calls. Form::build rejects two designs with the same order or the same name and index, so these
// orders must not recur among the designs built with them. An empty parent puts a control in the
// window itself. Timer1's mode 2 is FormTimer's Multiple, so Action repeats every 50 ms. The ksize
// members are created in order, index 3 before index 2, yet stand left to right by index: S at
// 514, M at 555, L at 592, XL at 633.
const std::vector<ControlDesign>& windowDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 1, .kind = "TabPanel", .name = "TabPanel1",
       .left = 8, .top = 7, .width = 749, .height = 626, .page = 0, .parent = "",
       .anchors = L | T | R | B, .tabStop = false,
       .text = "Connect\rPreset\rUser Keys\rNames\rSet IP\rHelp\rMeters\r"
               "Cues\rAuto\rRavon\rLumex\rCal",
       .listIndex = 0, .events = {"Change"}},
      {.order = 11, .kind = "Timer", .name = "Timer1", .page = 0, .parent = "",
       .timerMode = 2, .period = 50, .events = {"Action"}},
      {.order = 12, .kind = "UDPSocket", .name = "UDPSocket1", .page = 0, .parent = "",
       .port = 10006, .routerHops = 24, .sendToSelf = false,
       .events = {"Error", "DataAvailable"}},
      {.order = 324, .kind = "PushButton", .name = "kclose",
       .left = 677, .top = 645, .width = 80, .height = 22, .page = 0, .parent = "",
       .anchors = R | B, .text = "Close", .events = {"Action"}},
      {.order = 325, .kind = "PushButton", .name = "ksend",
       .left = 216, .top = 645, .width = 196, .height = 22, .page = 0, .parent = "",
       .anchors = L | B, .text = "", .events = {"Action"}},
      {.order = 326, .kind = "BevelButton", .name = "ksize", .index = 0,
       .left = 514, .top = 645, .width = 29, .height = 22, .page = 0, .parent = "",
       .anchors = R | B, .visible = false, .text = "S", .events = {"Action"}},
      {.order = 327, .kind = "BevelButton", .name = "ksize", .index = 1,
       .left = 555, .top = 645, .width = 29, .height = 22, .page = 0, .parent = "",
       .anchors = R | B, .visible = false, .text = "M", .events = {"Action"}},
      {.order = 328, .kind = "BevelButton", .name = "ksize", .index = 3,
       .left = 633, .top = 645, .width = 29, .height = 22, .page = 0, .parent = "",
       .anchors = R | B, .visible = false, .text = "XL", .events = {"Action"}},
      {.order = 329, .kind = "BevelButton", .name = "ksize", .index = 2,
       .left = 592, .top = 645, .width = 29, .height = 22, .page = 0, .parent = "",
       .anchors = R | B, .visible = false, .text = "L", .events = {"Action"}},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
