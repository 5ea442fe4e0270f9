/*
 * Counts open guards, so nested boxes keep active() true until the last closes.
 */
#include "foundation/modal_guard.h"

namespace kzm1 {

int ModalGuard::depth_ = 0;

ModalGuard::ModalGuard() { ++depth_; }
ModalGuard::~ModalGuard() { --depth_; }
bool ModalGuard::active() { return depth_ > 0; }

} // namespace kzm1
