#pragma once
// A list box that also moves one row as one line of text, its cells separated
// by tabs (the set-up file keeps the name lists so).

#include "foundation/list_box.h"

namespace kzm1 {

class qzlistbox : public ListBox {
  Q_OBJECT
public:
  explicit qzlistbox(QWidget* parent = nullptr);

  // Appends a row from a line: the fields, cut with qzsr::splittab, fill
  // columns 0, 1, 2, ...; a tab at the very end adds no cell. Fields beyond
  // the column count go to hidden columns (up to kMaxColumns; the rest is
  // dropped), so they never show and getline leaves them out.
  void addLine(const QString& line);
  // The row's cells of all columns joined by tabs, none at either end.
  QString getline(int32_t row) const;
  void Init() {}
};

} // namespace kzm1
