#pragma once

#include "game/StoreConstants.h"
#include "game/kit/animation/SimpleAnimPlayer.h"
#include "game/store/StoreComponent.h"

namespace Kovenza::Casaloft::Engine {

/// The hired cashier. By standing in the counter's trigger it keeps the counter open.
class CashierHandler : public StoreComponent {
 public:
  static void Describe(Runtime::TypeBuilder<CashierHandler>& type) {
    type.Field("AnimPlayer", &CashierHandler::AnimPlayer);
  }

  Runtime::Ref<SimpleAnimPlayer> AnimPlayer;

 protected:
  void RegisterEventHandlers() override { AnimPlayer->PlayAnimation(StoreClips::Idle); }
};

}  // namespace Kovenza::Casaloft::Engine
