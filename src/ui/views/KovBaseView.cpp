/*
 * Shows and hides a view through its canvas group's alpha and flags and, if allowed, its scene
 * object's active state. Activation comes before the fade in and deactivation after the fade out,
 * so that the fade can be seen.
 */
#include "ui/views/KovBaseView.h"

#include "foundation/extensions/KovComponentExt.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Engine::Presentation::View {
namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

void KovBaseView::Describe(Runtime::TypeBuilder<KovBaseView>& type) {
  type.Field("canvasGroup", &KovBaseView::_canvasGroup)
      .Field("CanChangeVisibilitySelf", &KovBaseView::CanChangeVisibilitySelf);
}

Runtime::CanvasGroup& KovBaseView::GetCanvasGroup() {
  return *Runtime::FindOnce(_canvasGroup, [this] {
    return Extensions::KovComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  });
}

void KovBaseView::Show() {
  Runtime::CanvasGroup& group = GetCanvasGroup();
  // This must come before the activation: ending a running Hide also runs its completion steps,
  // and the last of these deactivates the object.
  Runtime::Tweens::CompleteAll(group);
  ChangeVisibilitySelf(true);
  group.isInteractable = true;
  Runtime::Tweens::Fade(group, 1, FadeSeconds).SetUnscaled().OnComplete([&group] {
    group.blocksRaycasts = true;
  });
}

void KovBaseView::Hide() {
  Runtime::CanvasGroup& group = GetCanvasGroup();
  group.isInteractable = false;
  // Ending a running Show sets blocksRaycasts to true, even on the way out; the completion of the
  // new fade clears it.
  Runtime::Tweens::CompleteAll(group);
  Runtime::Tweens::Fade(group, 0, FadeSeconds)
      .SetUnscaled()
      .OnComplete([&group] { group.blocksRaycasts = false; })
      .OnComplete(this, [this] { ChangeVisibilitySelf(false); });
}

void KovBaseView::ShowInstantly() {
  ChangeVisibilitySelf(true);
  GetCanvasGroup().isInteractable = true;
  GetCanvasGroup().blocksRaycasts = true;
}

void KovBaseView::HideInstantly() {
  GetCanvasGroup().isInteractable = false;
  GetCanvasGroup().blocksRaycasts = false;
  ChangeVisibilitySelf(false);
}

void KovBaseView::ChangeVisibilitySelf(bool value) {
  if (CanChangeVisibilitySelf) GetSceneObject().SetActive(value);
}

}  // namespace Kovenza::Engine::Presentation::View
