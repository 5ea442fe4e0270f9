#pragma once
// One control of the main window as plain data: the window builds every
// control from such a record (kind, name and index, place and size in window
// coordinates, page, parent, anchors, state at creation, the fields of its
// kind and of its own class, and the events it wires to window methods).
//
// Every field carries the value that holds when a page table leaves it
// unsaid, so a table row names only what departs from these defaults. Rows
// are written with designated initialisers, which must follow the order of
// the fields below.

#include "foundation/anchors.h"
#include "foundation/control.h"

#include <QRgb>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace kzm1 {

// Text alignment of labels (0 left, 1 centre, 2 right) and text fields
// (0 default, 2 centred).
enum Alignment : int { AlignDefault = 0, AlignCentre = 1, AlignRight = 2 };

// A field of the control's own class, applied as the Qt property of that name.
struct OwnField {
  const char* name;
  QVariant value;
};

struct ControlDesign {
  // Place in the window's one design order, from 1; controls are created in
  // this order, so a later one lies above an earlier one.
  int order = 0;
  // The control's class: a framework kind ("Label", "GroupBox", ...) or one
  // of the program's own classes ("qzkey", "qzpopup", ...).
  const char* kind = "";
  // For an own class, the framework kind it derives from ("" for a framework
  // kind); the form creates this kind while the class is not available.
  const char* base = "";
  const char* name = "";
  int32_t index = kNoIndex;                     // member index of a control array
  int left = 0, top = 0, width = 0, height = 0; // window coordinates
  int page = 0;                                 // 1-12; 0 is the window outside the pages
  // The enclosing control: "TabPanel1", a group box, rectangle or oval, or an
  // array member as "name$index"; "" is the window itself.
  const char* parent = "TabPanel1";
  uint8_t anchors = AnchorLeft | AnchorTop;
  // The anchors hold the distance to the page's edges (so to the window's)
  // rather than to the enclosing group box's. Such a control may leave its box
  // when the window grows, so it stands on the page, above the box, which Qt
  // would otherwise clip it to; it hides, shows and moves with the box.
  bool anchorsToPage = false;
  int focusOrder = -1; // place among the controls of one parent; -1: design order
  bool tabStop = true;
  bool visible = true;
  bool enabled = true;
  const char* helpText = "";
  bool autoDeactivate = true; // drawn inactive while the window is inactive

  // Kinds that show text.
  int textSize = 0; // in the design's unit (one pixel); 0: the platform's default size
  bool bold = false, italic = false, underline = false;
  // Label text, caption, field or area text; a pop-up menu's rows and a tab
  // panel's page captions, one per line. Lines are separated by "\r".
  const char* text = "";
  int alignment = AlignDefault;
  QRgb textColor = 0x000000;
  QRgb backColor = 0xFFFFFF;
  bool multiline = false;
  bool selectable = false;
  bool transparent = false;
  bool value = false; // check box ticked, radio button selected, bevel button pressed
  bool defaultButton = false, cancelButton = false;
  bool border = true;
  bool password = false;
  bool readOnly = false;
  int maxLength = 0; // 0: no limit

  // List boxes.
  int columnCount = 1;
  const char* columnWidths = ""; // "" gives equal shares
  bool hasHeading = true;
  bool horizontalScroll = false;
  bool verticalScroll = true;
  int gridLines = 0; // 0 none, 1 thin, 2 dotted, 3 thick

  // Pop-up menus and tab panels: the selected row or page.
  int listIndex = 0;

  // Ovals and rectangles.
  QRgb fillColor = 0xFFFFFF;
  int borderWidth = 1;
  QRgb borderColor = 0x000000;      // an oval's border; a rectangle's top-left edges
  QRgb bottomRightColor = 0x000000; // a rectangle's bottom-right edges

  // Sliders.
  int minimum = 0, maximum = 100, sliderValue = 0, lineStep = 1, pageStep = 20;
  bool liveScroll = true;
  int tickStyle = 0;

  // The window's timer and socket.
  int timerMode = 2; // 0 off, 1 single, 2 repeating
  int period = 1000; // milliseconds
  int port = 0;
  int routerHops = 32;
  bool sendToSelf = false;

  // Fields of the own class that depart from its design defaults.
  std::vector<OwnField> own = {};
  // Events wired to window methods (control_event), in the design's order.
  std::vector<const char*> events = {};
};

} // namespace kzm1
