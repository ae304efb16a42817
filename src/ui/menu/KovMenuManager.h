#pragma once

#include <vector>

#include "foundation/singletons/KovSceneSingletonBase.h"
#include "ui/menu/KovMenuInterfaces.h"

namespace Kovenza::Engine::Presentation::View::Menu {

/// The work of a menu manager. On creation it copies every template under "Templates/Menu/" as its
/// children, shows the first initial one and deactivates the others.
class KovMenuManagerComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                                public virtual IKovMenuManager {
 public:
  Runtime::Ref<IKovMenuView> GetRootMenu() const override;

  void Hide() override { Hide(false); }
  void Hide(bool isShowInitialMenu) override;
  void HideAll() override;

  void Show(const Runtime::Ref<IKovMenuView>& menu) override { Show(menu, true); }
  void Show(const Runtime::Ref<IKovMenuView>& menu, bool isHideAllMenu) override;

 protected:
  KovMenuManagerComponent() = default;

  void OnCreate() override;
  void OnDrawGizmos() override;

 private:
  void AddMenu(const Runtime::Ref<Runtime::SceneObject>& menuTemplate);

  std::vector<Runtime::Ref<IKovMenuView>> _menuStack;
  Runtime::Ref<IKovMenuView> _initialMenu;
};

template <class TInstance, class TConcrete = TInstance>
using KovMenuManagerBase =
    DesignPatterns::Singleton::KovSceneSingletonBase<TInstance, TConcrete, KovMenuManagerComponent>;

class KovMenuManager : public KovMenuManagerBase<IKovMenuManager, KovMenuManager> {};

}  // namespace Kovenza::Engine::Presentation::View::Menu
