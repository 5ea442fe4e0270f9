/*
 * Moves rows in and out of the list as tab-separated lines.
 */
#include "foundation/qzlistbox.h"

#include "foundation/qzsr.h"

namespace kzm1 {

qzlistbox::qzlistbox(QWidget* parent) : ListBox(parent) {}

void qzlistbox::addLine(const QString& line) {
  QString rest = line;
  addRow(qzsr::splittab(rest));
  // splittab empties rest at the last field, which ends the loop; every field is still read, and
  // those at kMaxColumns or beyond are dropped.
  for (int column = 1; !rest.isEmpty(); ++column) {
    const QString field = qzsr::splittab(rest);
    if (column < kMaxColumns) setCell(lastIndex(), column, field);
  }
}

QString qzlistbox::getline(int32_t row) const {
  checkRow(row);
  QString line;
  for (int i = 0; i < columnCount(); ++i) {
    if (i > 0) line += u'\t';
    line += cell(row, i);
  }
  return line;
}

} // namespace kzm1
