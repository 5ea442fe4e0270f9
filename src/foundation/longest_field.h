#pragma once
// How long a name may be. A set-up file keeps at most kLongestField
// characters of a field, and the fields whose text it saves (the GPO-3 and
// unit names, the cell name on the Cal page, the lists' cells) take no more,
// typed or pasted, so that what a field shows is what a save and a load give
// back. A character beyond 16 bits (a surrogate pair) is kept whole or not at
// all: half of one would be saved as "?".

#include <QString>

class QLineEdit;

namespace kzm1 {

inline constexpr qsizetype kLongestField = 255;

// The text's first `most` characters, a surrogate pair whole.
QString keptText(const QString& text, qsizetype most = kLongestField);

// The field takes at most `most` characters, typed, pasted or set by code; a
// surrogate pair cut in half at the bound is dropped whole.
void takeAtMost(QLineEdit& field, int most = int(kLongestField));

} // namespace kzm1
