#pragma once
// Applies a control design's fields (all but place and parent, which the form
// sets) to a newly created control: the fields every control has, those of
// its kind, and those of its own class.

#include "form/control_design.h"

#include <QString>
#include <vector>

class QObject;

namespace kzm1 {

// The design values of an own class that hold in every design of it.
const std::vector<OwnField>& ownDesignDefaults(const QString& kind);

// Whether controls of the kind (its framework base) show text and so take the
// design's font.
bool showsText(const ControlDesign& design);

// A design text as widgets show it: lines separated by "\r" become lines.
QString designLines(const char* text);

// Sets a field of the control's own class; false when the class has no such
// property or the value does not fit it.
bool setOwnField(QObject* control, const char* name, const QVariant& value);

void applyDesign(QObject* control, const ControlDesign& design);

} // namespace kzm1
