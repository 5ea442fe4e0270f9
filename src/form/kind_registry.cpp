/*
 * Maps lower-cased control kind names to a factory and a list of design defaults, so every lookup
 * ignores letter case. framework() returns a registry filled by registerFrameworkKinds. add
 * rejects a name already present, and replace swaps only the factory of an existing kind, keeping
 * its defaults.
 */
#include "form/kind_registry.h"

#include "form/framework_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace kzm1 {

KindRegistry KindRegistry::framework() {
  KindRegistry r;
  registerFrameworkKinds(r);
  return r;
}

void KindRegistry::add(const QString& kind, Factory create, std::vector<OwnField> designDefaults) {
  const QString key = kind.toLower();
  if (kinds_.contains(key))
    throw std::logic_error("control kind registered twice: " + kind.toStdString());
  kinds_.insert(key, Kind{std::move(create), std::move(designDefaults)});
}

void KindRegistry::replace(const QString& kind, Factory create) {
  const auto it = kinds_.find(kind.toLower());
  if (it == kinds_.end())
    throw std::logic_error("no control kind to replace: " + kind.toStdString());
  it->create = std::move(create);
}

QObject* KindRegistry::create(const QString& kind) const {
  const auto it = kinds_.constFind(kind.toLower());
  // An unknown kind gives nullptr, which Form::create takes as the cue to try the design's base
  // kind.
  return it == kinds_.constEnd() ? nullptr : it->create();
}

const std::vector<OwnField>& KindRegistry::designDefaults(const QString& kind) const {
  static const std::vector<OwnField> none;
  const auto it = kinds_.constFind(kind.toLower());
  return it == kinds_.constEnd() ? none : it->defaults;
}

QStringList KindRegistry::kinds() const {
  // The names come back lower-cased, as stored, and sorted.
  QStringList names = kinds_.keys();
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace kzm1
