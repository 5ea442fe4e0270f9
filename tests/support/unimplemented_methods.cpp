#include "support/unimplemented_methods.h"

namespace kzm1test {

const QStringList& unimplementedMethods() {
  // Every method the designs wire is registered: the list is empty.
  static const QStringList names;
  return names;
}

} // namespace kzm1test
