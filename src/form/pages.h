#pragma once
// The main window's twelve pages have two numbers: the tab panel's value,
// 0 (Connect) to 11 (Cal), which the code uses, and the designs' page, 1 to
// 12, where 0 stands for the window outside the pages.

#include <cstdint>

namespace kzm1 {

inline constexpr int32_t kPageCount = 12;

// The tab value of a design page; -1 for the window outside the pages.
constexpr int32_t tabOfDesignPage(int32_t designPage) { return designPage - 1; }

} // namespace kzm1
