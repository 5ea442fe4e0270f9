/*
 * Version label whose ownOpen writes the build's version numbers in the form versionText gives
 * them.
 */
#include "foundation/aversion.h"

#include "foundation/version.h"

namespace kzm1 {

aversion::aversion(QWidget* parent) : QLabel(parent) {}

void aversion::ownOpen() {
  setText(versionText(version::kMajor, version::kMinor, version::kBuild));
}

QString aversion::versionText(int major, int minor, int build) {
  // For example, 2, 5, 17 gives "Version: 2.5 build: 17".
  return QStringLiteral("Version: %1.%2 build: %3").arg(major).arg(minor).arg(build);
}

} // namespace kzm1
