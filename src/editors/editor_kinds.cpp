#include "editors/editor_kinds.h"

#include "editors/qzpopup.h"
#include "form/kind_registry.h"

namespace kzm1 {

void registerEditorKinds(KindRegistry& kinds) {
  kinds.add(QStringLiteral("qzpopup"), [] { return static_cast<QObject*>(new qzpopup); },
            {{"active", true}, {"vorta", 0}});
}

} // namespace kzm1
