#pragma once
// The main window's control designs, one table per page plus the window's
// own controls outside the pages. Each row carries its place in the window's
// one design order; mainWindowDesigns() gives them all, sorted by it.
//
// The order is fixed for the whole window: TabPanel1 is 1, Timer1 and
// UDPSocket1 are 11 and 12, the User Keys page takes 21-29, 38, 44-45,
// 139-172, 230-231 and 235, and kclose, ksend, ksize[0], ksize[1], ksize[3],
// ksize[2] close it at 324-329. The other pages fill the places between, in
// the order of their own tables; places left free belong to the pages Cues to
// Cal.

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

// Every design of the window, in design order.
std::vector<const ControlDesign*> mainWindowDesigns();

} // namespace kzm1
