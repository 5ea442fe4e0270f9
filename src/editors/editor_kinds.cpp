#include "editors/editor_kinds.h"

#include "editors/lbtrim.h"
#include "editors/qzpopup.h"
#include "editors/slider_cal.h"
#include "form/kind_registry.h"

namespace kzm1 {

namespace {
template <class T> KindRegistry::Factory make() {
  return [] { return static_cast<QObject*>(new T); };
}
} // namespace

void registerEditorKinds() {
  KindRegistry& kinds = KindRegistry::instance();
  kinds.add(QStringLiteral("qzpopup"), make<qzpopup>());
  kinds.add(QStringLiteral("lbtrim"), make<lbtrim>());
  kinds.add(QStringLiteral("slider_cal"), make<slider_cal>());
}

} // namespace kzm1
