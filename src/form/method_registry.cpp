#include "form/method_registry.h"

namespace kzm1 {

void MethodRegistry::add(const QString& name, Method method) {
  methods_.insert(name.toLower(), std::move(method));
}

void MethodRegistry::add(const QString& name, std::function<void(QObject*)> method) {
  add(name, Method([m = std::move(method)](QObject* sender, const QVariantList&) {
        m(sender);
        return QVariant();
      }));
}

bool MethodRegistry::has(const QString& name) const { return methods_.contains(name.toLower()); }

QVariant MethodRegistry::call(const QString& name, QObject* sender,
                              const QVariantList& args) const {
  const auto it = methods_.constFind(name.toLower());
  if (it == methods_.constEnd() || !*it) return {};
  const Method method = *it; // the method may register others
  return method(sender, args);
}

QStringList MethodRegistry::names() const { return methods_.keys(); }

} // namespace kzm1
