#pragma once
// The controls of the pages still to be built (Cues, Auto, Ravon, Lumex, Cal),
// by name. The checked lookup answers "absent" for these names and throws for
// any other name no design has, so a typo never passes for a page to come.
// Where code stands in for a missing control, the stand-in is named beside it
// here. The list shrinks as the pages are built and ends empty; a test checks
// that no name on it is in a design table.

#include <QString>
#include <QStringList>

namespace kzm1 {

const QStringList& pendingControls();
bool isPendingControl(const QString& name);

} // namespace kzm1
