/*
 * Gathers every page's design table into a single list of row pointers, ordered by each row's
 * window-wide design order.
 */
#include "form/design_tables.h"

#include <algorithm>

namespace kzm1 {

std::vector<const ControlDesign*> mainWindowDesigns() {
  std::vector<const ControlDesign*> all;
  for (const auto* table :
       {&windowDesigns(), &connectPageDesigns(), &presetPageDesigns(), &userKeysPageDesigns(),
        &namesPageDesigns(), &setIpPageDesigns(), &helpPageDesigns(), &metersPageDesigns(),
        &cuesPageDesigns(), &autoPageDesigns(), &ravonPageDesigns(), &lumexPageDesigns(),
        &calPageDesigns()})
    for (const ControlDesign& d : *table) all.push_back(&d);
  // stable_sort keeps rows with equal order in the order in which the tables were gathered.
  std::stable_sort(all.begin(), all.end(), [](const ControlDesign* a, const ControlDesign* b) {
    return a->order < b->order;
  });
  return all;
}

} // namespace kzm1
