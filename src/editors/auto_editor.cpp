#include "editors/auto_editor.h"

#include "foundation/qzkey3.h"

namespace kzm1 {

void AutoEditor::init_automute() {
  const auto& table = link_.midi7e.autosetup;
  for (int c = 0; c < 6; ++c) {
    if (qzkey* on = find<qzkey>(kColumns[c], 0)) on->setlit((table[0] >> c) & 1);
    uint8_t fields = table[size_t(c) + 1];
    for (int r = 1; r <= 4; ++r, fields >>= 2)
      if (qzkey3* k = find<qzkey3>(kColumns[c], r)) k->setstate3(fields & 3);
  }
}

} // namespace kzm1
