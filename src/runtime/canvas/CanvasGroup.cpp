/*
 * Registers the group's fields; when elements are visited, `alpha` multiplies down the tree and
 * `blocksRaycasts` is ANDed.
 */
#include "runtime/canvas/CanvasGroup.h"

namespace Runtime {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::_alpha)
      .Range(0, 1)
      .Field("isInteractable", &CanvasGroup::isInteractable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Runtime
