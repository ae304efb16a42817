#pragma once

#include "foundation/singletons/KovSceneSingletonBase.h"
#include "ui/menu/KovMenuInterfaces.h"

namespace Kovenza::Engine::Presentation::View::Menu {

/// The work of a menu view: it passes each request on to the manager.
class KovMenuViewComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                             public virtual IKovMenuView {
 public:
  bool IsInitial() const override { return _isInitial; }
  void SetInitial(bool isInitial) override { _isInitial = isInitial; }

  /// Whether the view's own last request was to show. Being covered by another does not change it.
  bool IsVisible() const override { return _isVisible; }
  void SetVisible(bool isVisible) override { _isVisible = isVisible; }

  /// The scene's, unless another was set.
  virtual Runtime::Ref<IKovMenuManager> GetMenuManager();
  virtual void SetMenuManager(const Runtime::Ref<IKovMenuManager>& manager) {
    _menuManager = manager;
  }

  void Hide() override;
  void Hide(bool isShowInitialMenu) override;
  void HideAll() override;
  void Show() override;
  void Show(bool isHideAllMenu) override;

 protected:
  /// The scene's one menu of this class, which is what showing any of them shows.
  virtual Runtime::Ref<IKovMenuView> GetSceneInstance() const = 0;

 private:
  Runtime::Ref<IKovMenuManager> _menuManager;
  bool _isInitial = false;
  bool _isVisible = false;
};

/// The base of a menu, each class of which is a scene singleton of its own.
///
///     class PauseMenu : public KovMenuView<PauseMenu> {};
template <class TInstance, class TConcrete = TInstance, class TBase = KovMenuViewComponent>
class KovMenuView
    : public DesignPatterns::Singleton::KovSceneSingletonBase<TInstance, TConcrete, TBase> {
 protected:
  Runtime::Ref<IKovMenuView> GetSceneInstance() const override {
    return KovMenuView::GetInstance().template As<IKovMenuView>();
  }
};

template <class TInstance, class TConcrete = TInstance>
class KovPlaceholderMenuViewBase : public KovMenuView<TInstance, TConcrete>,
                                   public virtual IKovPlaceholderMenuView {};

/// A menu with no behaviour of its own.
class KovPlaceholderMenuView
    : public KovPlaceholderMenuViewBase<IKovPlaceholderMenuView, KovPlaceholderMenuView> {};

namespace Game {

/// A menu that is initial from the start.
template <class TInstance, class TConcrete = TInstance>
class KovGameplayMenuViewBase : public KovMenuView<TInstance, TConcrete>,
                                public virtual IKovGameplayMenuView {
 protected:
  KovGameplayMenuViewBase() { KovMenuViewComponent::SetInitial(true); }
};

/// What is on the screen during play.
class KovGameplayMenuView
    : public KovGameplayMenuViewBase<IKovGameplayMenuView, KovGameplayMenuView> {};

}  // namespace Game
}  // namespace Kovenza::Engine::Presentation::View::Menu
