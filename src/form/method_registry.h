#pragma once
// The window's methods that control events reach, by name. The form wires each
// event of a design to the method named control_event (the array's name for a
// member); the window, the shell and the editors register their methods here.
// Names compare without letter case. A method is looked up when its event is
// raised, so a method registered after the controls were built is reached too.
//
// A registration lasts as long as the handle add() returns: an editor keeps the
// handles, so its methods go with it. A name can have one method at a time; a
// second registration while the first lives is a programming error and throws.

#include "foundation/registration.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace kzm1 {

class MethodRegistry {
public:
  // Called with the control that raised the event and the event's own
  // arguments; returns the answer of a query (an invalid QVariant otherwise).
  using Method = std::function<QVariant(QObject* sender, const QVariantList& args)>;

  MethodRegistry() = default;
  MethodRegistry(const MethodRegistry&) = delete;
  MethodRegistry& operator=(const MethodRegistry&) = delete;

  // Registers a method until the handle goes; throws std::logic_error when the
  // name already has one.
  [[nodiscard]] Registration add(const QString& name, Method method);
  // A method that answers nothing.
  [[nodiscard]] Registration add(const QString& name, std::function<void(QObject* sender)> method);

  bool has(const QString& name) const;
  // Runs a method; an unknown name does nothing and answers an invalid QVariant.
  QVariant call(const QString& name, QObject* sender, const QVariantList& args = {}) const;
  QStringList names() const;

private:
  // Keyed by the lower-case name; a running method is held by its shared
  // pointer, as it may register or remove others.
  QHash<QString, std::shared_ptr<const Method>> methods_;
};

} // namespace kzm1
