#include "ui/menu/KovMenuPanelViewBase.h"

#include "foundation/extensions/KovComponentExt.h"
#include "foundation/extensions/KovVector3Ext.h"
#include "runtime/canvas/CanvasRect.h"
#include "runtime/core/FindOnce.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Engine::Presentation::View::Menu {
namespace {

constexpr float UnfoldSeconds = 0.5f;
constexpr float FoldSeconds = 0.2f;

void SetHeight(Runtime::Transform& panel, float height) {
  panel.SetLocalScale(Extensions::KovVector3Ext::SetY(panel.GetLocalScale(), height));
}

Runtime::Tween TweenHeight(Runtime::Transform& panel, float from, float to, float seconds) {
  SetHeight(panel, from);
  return Runtime::Tweens::ScaleY(panel, to, seconds);
}

}  // namespace

Runtime::Ref<Runtime::CanvasRect> KovMenuPanelComponent::GetRectTransform() {
  return Runtime::FindOnce(_rectTransform, [this] {
    return Extensions::KovComponentExt::GetOrAddComponent<Runtime::CanvasRect>(*this);
  });
}

void KovMenuPanelComponent::Hide() {
  TweenHeight(GetRectTransform()->GetTransform(), 1, 0, FoldSeconds)
      .SetEase(Runtime::Ease::InBack)
      .OnComplete(this, [this] {
        // Whatever moves into or out of a flat panel would keep that flatness for good.
        SetHeight(GetRectTransform()->GetTransform(), 1);
        KovMenuViewComponent::Hide();
      });
}

void KovMenuPanelComponent::Show() {
  KovMenuViewComponent::Show();
  Unfold();
}

void KovMenuPanelComponent::Show(bool isHideAllMenu) {
  KovMenuViewComponent::Show(isHideAllMenu);
  Unfold();
}

void KovMenuPanelComponent::Unfold() {
  TweenHeight(GetRectTransform()->GetTransform(), 0, 1, UnfoldSeconds)
      .SetEase(Runtime::Ease::OutBack);
}

}  // namespace Kovenza::Engine::Presentation::View::Menu
