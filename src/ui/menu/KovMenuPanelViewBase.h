#pragma once

#include "ui/menu/KovMenuView.h"

namespace Runtime {
class CanvasRect;
}

namespace Kovenza::Engine::Presentation::View::Menu {

/// The work of a menu that unfolds from, and folds to, no height.
class KovMenuPanelComponent : public KovMenuViewComponent {
 public:
  using KovMenuViewComponent::Hide;

  /// The rectangle that unfolds: the one on the panel's object, unless another was set.
  virtual Runtime::Ref<Runtime::CanvasRect> GetRectTransform();
  virtual void SetRectTransform(const Runtime::Ref<Runtime::CanvasRect>& rect) {
    _rectTransform = rect;
  }

  /// Folds up, and only then pops whatever menu is on top, even if it was shown again meanwhile.
  void Hide() override;
  void Show() override;
  void Show(bool isHideAllMenu) override;

 private:
  void Unfold();

  Runtime::Ref<Runtime::CanvasRect> _rectTransform;
};

template <class TInstance, class TConcrete = TInstance>
using KovMenuPanelViewBase = KovMenuView<TInstance, TConcrete, KovMenuPanelComponent>;

}  // namespace Kovenza::Engine::Presentation::View::Menu
