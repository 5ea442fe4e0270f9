/*
 * Doubles every ampersand so that Qt shows the caption literally, while caption() still returns
 * the text as set.
 */
#include "form/group_box.h"

namespace kzm1 {

QString literalCaption(const QString& text) {
  return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void GroupBox::setCaption(const QString& text) {
  caption_ = text;
  setTitle(literalCaption(text));
}

} // namespace kzm1
