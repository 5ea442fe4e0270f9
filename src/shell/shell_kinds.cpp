/*
 * Registers the front-panel screen kind with its factory and the design defaults metersize 1,
 * adjustvalue 0 and abflag true.
 */
#include "shell/shell_kinds.h"

#include "form/kind_registry.h"
#include "shell/tftscreen.h"

namespace kzm1 {

void registerShellKinds(KindRegistry& kinds) {
  kinds.add(QStringLiteral("tftscreen"), [] { return static_cast<QObject*>(new tftscreen); },
            {{"metersize", 1}, {"adjustvalue", 0}, {"abflag", true}});
}

} // namespace kzm1
