#pragma once
// The fuzz targets' one assertion, with or without Qt.

#include <cstdlib>

namespace kzm1fuzz {

// A broken promise ends the run as a crash, which libFuzzer reports.
inline void check(bool ok) {
  if (!ok) std::abort();
}

} // namespace kzm1fuzz
