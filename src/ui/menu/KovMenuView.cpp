#include "ui/menu/KovMenuView.h"

#include "runtime/core/FindOnce.h"
#include "ui/menu/KovMenuManager.h"

namespace Kovenza::Engine::Presentation::View::Menu {

Runtime::Ref<IKovMenuManager> KovMenuViewComponent::GetMenuManager() {
  return Runtime::FindOnce(_menuManager, [] { return KovMenuManager::GetInstance(); });
}

void KovMenuViewComponent::Hide() {
  GetMenuManager()->Hide();
  SetVisible(false);
}

void KovMenuViewComponent::Hide(bool isShowInitialMenu) {
  GetMenuManager()->Hide(isShowInitialMenu);
  SetVisible(false);
}

void KovMenuViewComponent::HideAll() {
  GetMenuManager()->HideAll();
  SetVisible(false);
}

void KovMenuViewComponent::Show() {
  GetMenuManager()->Show(GetSceneInstance());
  SetVisible(true);
}

void KovMenuViewComponent::Show(bool isHideAllMenu) {
  GetMenuManager()->Show(GetSceneInstance(), isHideAllMenu);
  SetVisible(true);
}

}  // namespace Kovenza::Engine::Presentation::View::Menu
