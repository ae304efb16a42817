/*
 * Fades a view's canvas group between transparent and opaque, and keeps its input flags and its
 * object's active state in step. `Show` and `Hide` both get the group from `GetCanvasGroup`,
 * complete the tweens on it and start a fade of their own, whose callback sets what may change
 * only at the end.
 */
#include "hypercasual/views/KhcBaseView.h"

#include "foundation/extensions/KovComponentExt.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::HyperCasual::Engine::Views {
namespace {

using Kovenza::Engine::Extensions::KovComponentExt::GetOrAddComponent;
using Runtime::CanvasGroup;

constexpr float FadeSeconds = 0.25f;

}  // namespace

void KhcBaseView::Describe(Runtime::TypeBuilder<KhcBaseView>& type) {
  type.Field("CanvasGroup", &KhcBaseView::_canvasGroup)
      .Field("CanChangeVisibilitySelf", &KhcBaseView::_canChangeVisibilitySelf)
      .Action("Show", &KhcBaseView::Show)
      .Action("Hide", &KhcBaseView::Hide);
}

// Each fade finishes the one under way, so that a late end of a fade-out cannot switch off a view
// that has been shown since.
void KhcBaseView::Show() {
  CanvasGroup& group = GetCanvasGroup();
  Runtime::Tweens::CompleteAll(group);
  // This must follow `CompleteAll`: completing a running fade-out runs its callback, which may
  // deactivate the object.
  ChangeVisibilitySelf(true);
  group.isInteractable = true;
  Runtime::Tweens::Fade(group, 1, FadeSeconds).SetUnscaled().OnComplete([&group] {
    group.blocksRaycasts = true;
  });
}

void KhcBaseView::Hide() {
  CanvasGroup& group = GetCanvasGroup();
  group.isInteractable = false;
  // Completing a running fade-in sets `blocksRaycasts` to true, which the callback below turns off
  // again.
  Runtime::Tweens::CompleteAll(group);
  Runtime::Tweens::Fade(group, 0, FadeSeconds).SetUnscaled().OnComplete(this, [this, &group] {
    group.blocksRaycasts = false;
    // Deactivation waits for the end of the fade, as an inactive object would not be seen fading.
    ChangeVisibilitySelf(false);
  });
}

CanvasGroup& KhcBaseView::GetCanvasGroup() {
  return *Runtime::FindOnce(_canvasGroup, [this] { return GetOrAddComponent<CanvasGroup>(*this); });
}

void KhcBaseView::ChangeVisibilitySelf(bool isVisible) {
  if (CanChangeVisibilitySelf()) GetSceneObject().SetActive(isVisible);
}

}  // namespace Kovenza::HyperCasual::Engine::Views
