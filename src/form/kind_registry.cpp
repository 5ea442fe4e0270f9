#include "form/kind_registry.h"

#include "form/framework_kinds.h"

namespace kzm1 {

KindRegistry& KindRegistry::instance() {
  static KindRegistry* registry = [] {
    auto* r = new KindRegistry;
    registerFrameworkKinds(*r);
    return r;
  }();
  return *registry;
}

void KindRegistry::add(const QString& kind, Factory create) {
  factories_.insert(kind.toLower(), std::move(create));
}

void KindRegistry::remove(const QString& kind) { factories_.remove(kind.toLower()); }

bool KindRegistry::has(const QString& kind) const { return factories_.contains(kind.toLower()); }

QObject* KindRegistry::create(const QString& kind) const {
  const auto it = factories_.constFind(kind.toLower());
  return it == factories_.constEnd() ? nullptr : (*it)();
}

} // namespace kzm1
