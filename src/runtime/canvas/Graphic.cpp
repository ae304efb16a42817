/*
 * Registers the field that graphics have in common; `Image` builds on it.
 */
#include "runtime/canvas/Graphic.h"

namespace Runtime {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("isRaycastTarget", &Graphic::isRaycastTarget);
}

}  // namespace Runtime
