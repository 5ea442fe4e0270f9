#include "shell/shell_kinds.h"

#include "form/kind_registry.h"
#include "shell/tftscreen.h"

namespace kzm1 {

void registerShellKinds() {
  KindRegistry::instance().add(QStringLiteral("tftscreen"),
                               [] { return static_cast<QObject*>(new tftscreen); });
}

} // namespace kzm1
