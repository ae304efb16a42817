/*
 * Ties an object's active state to the alpha of a canvas group. OnStart calls
 * RegisterEventHandlers, which gives ObserveChanges one function that reads the alpha and one that
 * reacts to it.
 */
#include "gameplay/utility/KovSetActiveByCanvasGroupAlpha.h"

#include "foundation/extensions/KovComponentExt.h"
#include "runtime/async/Timers.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine {

void KovSetActiveByCanvasGroupAlpha::Describe(
    Runtime::TypeBuilder<KovSetActiveByCanvasGroupAlpha>& type) {
  type.Field("CanvasGroup", &KovSetActiveByCanvasGroupAlpha::_canvasGroup);
}

Runtime::Ref<Runtime::CanvasGroup> KovSetActiveByCanvasGroupAlpha::GetCanvasGroup() {
  return Runtime::FindOnce(_canvasGroup, [this] {
    return Extensions::KovComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  });
}

void KovSetActiveByCanvasGroupAlpha::RegisterEventHandlers() {
  // The comparison is strict: an alpha of 0.01 keeps the object active, 0 turns it off. It
  // switches this component's own object, even when the group sits on another.
  Runtime::ObserveChanges(
      this, [this] { return GetCanvasGroup()->GetAlpha(); },
      [this](float alpha) { GetSceneObject().SetActive(alpha > 0); });
}

}  // namespace Kovenza::Engine
