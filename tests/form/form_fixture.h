#pragma once
// The main window's controls built by the form on a plain content area of
// the window's size, with a method registry that records every call of the
// methods a test registers.

#include "form/design_tables.h"
#include "form/form.h"
#include "form/kind_registry.h"
#include "form/method_registry.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace kzm1test {

// A control as "name" or "name[index]".
inline QString nameOf(const QObject* o) {
  const int32_t index = kzm1::controlIndex(o);
  return index == kzm1::kNoIndex ? o->objectName()
                                 : QStringLiteral("%1[%2]").arg(o->objectName()).arg(index);
}

struct FormFixture {
  QWidget window;
  // The form's own kinds: the program's own classes are made as their base kinds.
  kzm1::KindRegistry kinds = kzm1::KindRegistry::framework();
  kzm1::MethodRegistry methods;
  kzm1::Registrations recorders;
  std::unique_ptr<kzm1::Form> form;
  QStringList calls; // "method" or "method[index]" for array members

  FormFixture() {
    window.resize(774, 683);
    form = std::make_unique<kzm1::Form>(&window, methods, kinds);
  }

  // Registers methods that record their calls.
  void record(const QStringList& names) {
    for (const QString& name : names)
      recorders << methods.add(name, [this, name](QObject* sender, const QVariantList&) {
        const int32_t index = kzm1::controlIndex(sender);
        calls << (index == kzm1::kNoIndex ? name : QStringLiteral("%1[%2]").arg(name).arg(index));
        return QVariant();
      });
  }

  // Every method that an event of the designs reaches.
  static QStringList wiredMethods() {
    QStringList names;
    for (const kzm1::ControlDesign* d : kzm1::mainWindowDesigns())
      for (const char* e : d->events) {
        const QString name = kzm1::Form::methodName(*d, QString::fromLatin1(e));
        if (!names.contains(name, Qt::CaseInsensitive)) names << name;
      }
    return names;
  }

  void build() { form->build(kzm1::mainWindowDesigns()); }

  void resizeWindow(int width, int height) {
    window.resize(width, height);
    form->sync(&window);
  }

  QWidget* w(const char* name, int32_t index = kzm1::kNoIndex) const {
    return form->widget(QString::fromLatin1(name), index);
  }
};

} // namespace kzm1test
