/*
 * Holds the caption face in one function-local static string that callers may overwrite, and
 * builds pixel-sized caption fonts from it.
 */
#include "foundation/colors.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>

namespace kzm1::colors {

QString& textfont() {
  static QString face = QStringLiteral("tahoma");
  return face;
}

QFont keyFont(int size, bool underline) {
  // The substitution is registered once, on the first call, before any caption font is made.
  static const bool substituted = [] {
    QFont::insertSubstitution(QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans"));
    return true;
  }();
  Q_UNUSED(substituted);
  QFont font(textfont());
  // A size of 0 or less is the system's default size.
  font.setPixelSize(size > 0 ? size : std::max(1, QFontInfo(QGuiApplication::font()).pixelSize()));
  font.setUnderline(underline);
  return font;
}

} // namespace kzm1::colors
