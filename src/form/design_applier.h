#pragma once
// Applies a control design's fields (all but place and parent, which the form
// sets) to a newly created control: the fields every control has, those of
// its kind, and those of its own class.

#include "form/control_design.h"

#include <QString>
#include <vector>

class QObject;

namespace kzm1 {

// Whether controls of the kind (its framework base) show text and so take the
// design's font.
bool showsText(const ControlDesign& design);

// A design text as widgets show it: lines separated by "\r" become lines.
QString designLines(const char* text);

// Sets a field of the control's own class; throws std::logic_error when the
// class has no such property or the value does not fit it.
void setOwnField(QObject* control, const char* name, const QVariant& value);

// `own`: the own class's design defaults, after which the design's own fields
// apply; nullptr for a control made as its base kind, which has none of them.
void applyDesign(QObject* control, const ControlDesign& design, const std::vector<OwnField>* own);

} // namespace kzm1
