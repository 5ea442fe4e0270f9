#pragma once
// The file dialogs of qzsr, through the dialog seam: the PDF manual (picked
// and opened in the system's viewer) and the set-up file save and open
// dialogs, which only choose a file. The set-up dialogs start in the folder
// "Documents" at the top of the first volume ("/Documents" here), which is not
// the user's own documents folder.

#include <QString>

namespace kzm1::qzsr {

void openpdffile();
// The file to write, ".qzt" appended when the name holds no ".qzt" (case
// ignored); empty when the user cancels.
QString saveasqztfile();
// The file picked to load; empty when the user cancels.
QString openqztfile();

// "/Documents": the folder the set-up file dialogs start in.
QString setupFolder();

} // namespace kzm1::qzsr
