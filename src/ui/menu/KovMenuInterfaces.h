#pragma once

#include "foundation/KovInterfaces.h"
#include "runtime/core/Ref.h"

namespace Kovenza::Engine::Presentation::View::Menu {

/// A screen of the menu stack. Hiding pops the top menu, whichever view asks.
class IKovMenuView : public virtual IKovInitializable,
                     public virtual IKovNamable,
                     public virtual IKovVisibility {
 public:
  using IKovVisibility::Hide;
  using IKovVisibility::Show;

  /// Whether the manager may start with this menu.
  virtual bool IsInitial() const = 0;
  virtual void SetInitial(bool isInitial) = 0;

  virtual void Hide(bool isShowInitialMenu) = 0;
  virtual void HideAll() = 0;
  virtual void Show(bool isHideAllMenu) = 0;
};

class IKovPlaceholderMenuView : public virtual IKovMenuView {};

namespace Game {
class IKovGameplayMenuView : public virtual IKovMenuView {};
}  // namespace Game

/// Keeps the stack of shown menus, whose top is the visible one.
class IKovMenuManager {
 public:
  virtual ~IKovMenuManager() = default;

  /// The top of the stack; empty when the stack is.
  virtual Runtime::Ref<IKovMenuView> GetRootMenu() const = 0;

  /// Pops the top menu and uncovers the next, or shows the initial menu when none is left.
  virtual void Hide() = 0;
  /// With true, shows the initial menu in place of uncovering the next.
  virtual void Hide(bool isShowInitialMenu) = 0;
  /// Deactivates every stacked menu. The stack stays as it is and nothing is published.
  virtual void HideAll() = 0;

  /// Deactivates the stacked menus and pushes `menu`, also when it is already deeper in the stack.
  /// The menu on top is only activated.
  virtual void Show(const Runtime::Ref<IKovMenuView>& menu) = 0;
  /// With false, the stacked menus stay as they are beneath it.
  virtual void Show(const Runtime::Ref<IKovMenuView>& menu, bool isHideAllMenu) = 0;
};

}  // namespace Kovenza::Engine::Presentation::View::Menu
