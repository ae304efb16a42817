#pragma once

#include "runtime/scene/Component.h"
#include "ui/menu/KovMenuEvents.h"

namespace Kovenza::Engine::Presentation::View::Menu {

/// Keeps its object under the top menu, without moving it on the screen.
class KovOpenMenuParent : public Runtime::Component {
 public:
  /// The scene's, unless another was set.
  virtual Runtime::Ref<IKovMenuManager> GetMenuManager();
  virtual void SetMenuManager(const Runtime::Ref<IKovMenuManager>& manager) {
    _menuManager = manager;
  }

 protected:
  void OnCreate() override { RegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void HandleOnHide(const Events::KovMenuEvents::OnHide&) { UpdateParent(); }
  virtual void HandleOnShow(const Events::KovMenuEvents::OnShow&) { UpdateParent(); }
  virtual void UpdateParent();

 private:
  Runtime::Ref<IKovMenuManager> _menuManager;
};

}  // namespace Kovenza::Engine::Presentation::View::Menu
