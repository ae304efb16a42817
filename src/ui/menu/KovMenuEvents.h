#pragma once

#include "foundation/events/KovBaseEvent.h"
#include "ui/menu/KovMenuInterfaces.h"

namespace Kovenza::Engine::Presentation::View::Menu::Events {

/// Published once the stack and the scene objects have changed.
struct KovMenuEvents {
  struct OnShow : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<IKovMenuView> Menu;  ///< The one just pushed.
  };

  struct OnHide : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<IKovMenuView> Menu;  ///< The one uncovered, not the one hidden.
  };
};

}  // namespace Kovenza::Engine::Presentation::View::Menu::Events
