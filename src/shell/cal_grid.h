#pragma once
// What the shell needs of the Cal page's calibration grids (the editors'
// `lbtrim`): the unit-type set-up gives the input grid one column per input.

#include <cstdint>

namespace kzm1 {

class CalGrid {
public:
  virtual ~CalGrid() = default;
  // n columns sharing the width equally, every one centred.
  virtual void setcolumncount(int32_t n) = 0;
};

} // namespace kzm1
