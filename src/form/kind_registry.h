#pragma once
// Control kinds by name, one registry per window. The form creates every
// control through it, so it never includes the classes of the layers above
// it: each layer registers its own classes (the form its framework kinds and
// the foundation's controls, the shell and the editors theirs) before the
// window is built. An own class brings the design values that hold in every
// design of it, so a new class needs no edit in the form. Names compare
// without letter case; a kind registers once.

#include "form/control_design.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kzm1 {

class KindRegistry {
public:
  using Factory = std::function<QObject*()>;

  // The form's own kinds: the framework controls and the foundation's.
  static KindRegistry framework();

  // Throws std::logic_error when the kind is registered already.
  void add(const QString& kind, Factory create, std::vector<OwnField> designDefaults = {});
  // Puts a working class in place of a registered one (the network link's
  // socket for the framework's inert one); throws when the kind is unknown.
  void replace(const QString& kind, Factory create);
  // A new control of the kind (owned by the caller), or nullptr for an
  // unknown kind.
  QObject* create(const QString& kind) const;
  // The design values of an own class that hold in every design of it.
  const std::vector<OwnField>& designDefaults(const QString& kind) const;
  // The registered kinds, in lower case, sorted.
  QStringList kinds() const;

private:
  struct Kind {
    Factory create;
    std::vector<OwnField> defaults;
  };
  QHash<QString, Kind> kinds_; // keyed by the lower-case name
};

} // namespace kzm1
