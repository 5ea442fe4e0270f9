/*
 * Keeps window methods in a hash keyed by the lower-case name. add hands back a Registration whose
 * callback removes that key, and call looks the name up anew on each call.
 */
#include "form/method_registry.h"

#include <stdexcept>

namespace kzm1 {

Registration MethodRegistry::add(const QString& name, Method method) {
  const QString key = name.toLower();
  if (methods_.contains(key))
    throw std::logic_error("window method registered twice: " + name.toStdString());
  // An empty Method is stored as nullptr: the name counts as taken, but call answers an invalid
  // QVariant.
  methods_.insert(key, method ? std::make_shared<const Method>(std::move(method)) : nullptr);
  // The removal captures this, so the registry has to outlive every handle it returns.
  return Registration([this, key] { methods_.remove(key); });
}

Registration MethodRegistry::add(const QString& name, std::function<void(QObject*)> method) {
  return add(name, Method([m = std::move(method)](QObject* sender, const QVariantList&) {
               m(sender);
               return QVariant();
             }));
}

bool MethodRegistry::has(const QString& name) const { return methods_.contains(name.toLower()); }

QVariant MethodRegistry::call(const QString& name, QObject* sender,
                              const QVariantList& args) const {
  // The form calls by the key's own spelling: found without a lower-case copy.
  auto it = methods_.constFind(name);
  // Tries the exact spelling first, then the lower-case one.
  if (it == methods_.constEnd()) it = methods_.constFind(name.toLower());
  if (it == methods_.constEnd() || !*it) return {};
  // The copy keeps the method alive even if, while it runs, it removes its own registration.
  const std::shared_ptr<const Method> method = *it; // the method may register others
  return (*method)(sender, args);
}

QStringList MethodRegistry::names() const { return methods_.keys(); }

} // namespace kzm1
