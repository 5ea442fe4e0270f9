/*
 * Holds the names in one static list and checks a name against it, ignoring letter case.
 */
#include "form/pending_controls.h"

namespace kzm1 {

const QStringList& pendingControls() {
  static const QStringList names{};
  return names;
}

bool isPendingControl(const QString& name) {
  return pendingControls().contains(name, Qt::CaseInsensitive);
}

} // namespace kzm1
