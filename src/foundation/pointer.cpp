/*
 * Answers the installed source's position when one is set, and Qt's cursor position otherwise.
 */
#include "foundation/pointer.h"

#include <QCursor>

namespace kzm1 {

namespace {

PointerSource*& installedSource() {
  static PointerSource* source = nullptr;
  return source;
}

} // namespace

QPoint pointer::position() {
  const PointerSource* source = installedSource();
  return source ? source->position() : QCursor::pos();
}

void pointer::install(PointerSource* source) { installedSource() = source; }

} // namespace kzm1
