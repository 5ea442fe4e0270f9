#include "foundation/longest_field.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace kzm1 {

namespace {

// The line edit cuts what goes in at its maximum length, which may leave the
// first half of a surrogate pair behind: that half goes too. Everything else
// is taken as it is.
class WholeCharacters final : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& text, int& pos) const override {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const bool paired = i + 1 < text.size() && text[i + 1].isLowSurrogate();
      if (!text[i].isHighSurrogate() || paired) continue;
      text.remove(i, 1);
      if (pos > i) --pos;
      --i;
    }
    return Acceptable;
  }
};

} // namespace

QString keptText(const QString& text, qsizetype most) {
  qsizetype n = std::min(text.size(), most);
  if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate()) --n;
  return text.first(n);
}

void takeAtMost(QLineEdit& field, int most) {
  field.setMaxLength(most);
  field.setValidator(new WholeCharacters(&field));
}

} // namespace kzm1
