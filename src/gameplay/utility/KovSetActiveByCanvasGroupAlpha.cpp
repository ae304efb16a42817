#include "gameplay/utility/KovSetActiveByCanvasGroupAlpha.h"

#include "foundation/extensions/KovComponentExt.h"
#include "runtime/async/Timers.h"
#include "runtime/canvas/CanvasGroup.h"

namespace Kovenza::Engine {

void KovSetActiveByCanvasGroupAlpha::Describe(
    Runtime::TypeBuilder<KovSetActiveByCanvasGroupAlpha>& type) {
  type.Field("CanvasGroup", &KovSetActiveByCanvasGroupAlpha::_canvasGroup);
}

Runtime::Ref<Runtime::CanvasGroup> KovSetActiveByCanvasGroupAlpha::GetCanvasGroup() {
  if (!_canvasGroup) {
    _canvasGroup = Extensions::KovComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  }
  return _canvasGroup;
}

void KovSetActiveByCanvasGroupAlpha::RegisterEventHandlers() {
  Runtime::ObserveChanges(
      this, [this] { return GetCanvasGroup()->GetAlpha(); },
      [this](float alpha) { GetSceneObject().SetActive(alpha > 0); });
}

}  // namespace Kovenza::Engine
