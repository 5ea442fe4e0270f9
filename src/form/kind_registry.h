#pragma once
// Control kinds by name. The form creates every control through this registry,
// so it never includes the classes of the layers above it: each layer registers
// its own classes (the form its framework kinds and the foundation's controls,
// the shell and the editors theirs) before the window is built. A later
// registration of a name replaces the earlier one. Names compare without
// letter case.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

namespace kzm1 {

class KindRegistry {
public:
  using Factory = std::function<QObject*()>;

  // The one registry; the form's own kinds are in it from the start.
  static KindRegistry& instance();

  void add(const QString& kind, Factory create);
  // Forgets a kind (tests that registered their own put the registry back).
  void remove(const QString& kind);
  bool has(const QString& kind) const;
  // A new control of the kind (owned by the caller), or nullptr for an
  // unknown kind.
  QObject* create(const QString& kind) const;

private:
  KindRegistry() = default;
  QHash<QString, Factory> factories_; // keyed by the lower-case name
};

} // namespace kzm1
