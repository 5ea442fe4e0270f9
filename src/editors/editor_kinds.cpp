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

void registerEditorKinds(KindRegistry& kinds) {
  kinds.add(QStringLiteral("qzpopup"), make<qzpopup>(), {{"active", true}, {"vorta", 0}});
  // The calibration grid with no pair selected; the trim slider with no trim type yet.
  kinds.add(QStringLiteral("lbtrim"), make<lbtrim>(), {{"mcol", -1}, {"mrow", -1}});
  kinds.add(QStringLiteral("slider_cal"), make<slider_cal>(), {{"s_type", 10}});
}

} // namespace kzm1
