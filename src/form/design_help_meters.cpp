// Page 6, Help: one fixed text. Page 7, Meters: the front-panel screen.
#include "form/design_tables.h"

namespace kzm1 {

const std::vector<ControlDesign>& helpPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 244, .kind = "Label", .name = "Label2",
       .left = 19, .top = 55, .width = 497, .height = 488, .page = 6,
       .text = "KZM-1\r"
               "Use the USB port on the KZM-1 to configure, load and save the User keys.\r"
               "\r"
               "Ensure that the KZM-1 midi port is selected\r"
               "\r"
               "On the KZM-1 panel you can program the \r"
               "\r"
               "1) User keys, User store names, GPO3 Name\r"
               "2) Speaker, Meter, Input and Output Names \r"
               "\r"
               "Factory Default keys\r"
               "1) With Talkback and Listen Back\r"
               "3( With Talkback Only\r"
               "3) Without Talkback or Listen back",
       .multiline = true},
  };
  // clang-format on
  return table;
}

const std::vector<ControlDesign>& metersPageDesigns() {
  // One control per row, its fields in the record's order.
  // clang-format off
  static const std::vector<ControlDesign> table{
      {.order = 245, .kind = "tftscreen", .base = "Canvas", .name = "tft",
       .left = 15, .top = 40, .width = 510, .height = 503, .page = 7,
       .events = {"getuserlables", "getspeakerchanels", "getinputlables", "showerror",
                  "getKZM1type", "getKZMname", "getButtonEnabled", "getQoutLables"}},
  };
  // clang-format on
  return table;
}

} // namespace kzm1
