#pragma once
// The main window's control designs, one table per page plus the window's
// own controls outside the pages. Each row carries its place in the window's
// one design order; mainWindowDesigns() gives them all, sorted by it.
//
// The order is fixed for the whole window: TabPanel1 is 1, Timer1 and
// UDPSocket1 are 11 and 12, the User Keys page takes 21-29, 38, 44-45,
// 139-172, 230-231 and 235, and kclose, ksend, ksize[0], ksize[1], ksize[3],
// ksize[2] close it at 324-329. The other pages fill the places between, in
// the order of their own tables.
//
// The pages Cues to Cal (193 controls) take the places 46-138, 173-220, 229,
// 234 and 246-295, each page in the order of its own table:
//
//   46-58    Lumex 1-13   GroupBox16 .. TextArea3 (klumexfmt[2] at 49)
//   59-60    Ravon 1-2    GroupBox15, cbNoLFE
//   61-90    Cues 1-30    sls[0..5], slsin[0], hp[0..5], slsin[1..5], q1[0..5],
//                         q2[0..5]: one whole creation step of thirty
//   91-114   Cues 31-54   q3[0..5], ql[0..4], GroupBox21, kcues[0..11]
//   115-138  Ravon 3-26   cbnocenter .. Label1 (rb_listen[2] at 120, led2[7] at 130)
//   173-220  Auto 1-48    GroupBox22, kauto[0..11], kname[0..4], the 30 grid keys
//   229      Ravon 27     Label14
//   234      Ravon 28     led[2]
//   246-247  Ravon 29-30  led[0], Label15
//   248-249  Lumex 14-15  Label16, BevelButton10
//   250-295  Cal 1-46     GroupBox1 .. BevelButton13
//
// So the arrays' first members come in this order: klumexfmt before sls;
// kcues, rb_listen, led and led2 before BevelButton6 (140); kauto and the
// grid arrays between BevelButton7 (144) and comtype (232); the Cal page's
// arrays between comtype and gbpreset (296).

#include "form/control_design.h"

#include <vector>

namespace kzm1 {

namespace anchors {
inline constexpr uint8_t L = AnchorLeft, T = AnchorTop, R = AnchorRight, B = AnchorBottom;
inline constexpr uint8_t None = 0;
} // namespace anchors

const std::vector<ControlDesign>& windowDesigns();
const std::vector<ControlDesign>& connectPageDesigns();
const std::vector<ControlDesign>& presetPageDesigns();
const std::vector<ControlDesign>& userKeysPageDesigns();
const std::vector<ControlDesign>& namesPageDesigns();
const std::vector<ControlDesign>& setIpPageDesigns();
const std::vector<ControlDesign>& helpPageDesigns();
const std::vector<ControlDesign>& metersPageDesigns();
const std::vector<ControlDesign>& cuesPageDesigns();
const std::vector<ControlDesign>& autoPageDesigns();
const std::vector<ControlDesign>& ravonPageDesigns();
const std::vector<ControlDesign>& lumexPageDesigns();
const std::vector<ControlDesign>& calPageDesigns();

// Every design of the window, in design order.
std::vector<const ControlDesign*> mainWindowDesigns();

} // namespace kzm1
