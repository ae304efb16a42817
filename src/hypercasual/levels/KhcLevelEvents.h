#pragma once

#include <chrono>
#include <optional>

#include "foundation/events/KovBaseEvent.h"
#include "hypercasual/levels/KhcLevelScene.h"
#include "runtime/core/Math.h"

namespace Kovenza::HyperCasual::Engine {

struct KhcBaseEngineEvent : Kovenza::Engine::Events::KovBaseEngineEvent {};

namespace Level {

struct KhcLevelEventBase : KhcBaseEngineEvent {
  using Delay = std::optional<std::chrono::duration<double>>;

  /// How long the end screen waits before it shows; when empty, as long as it usually does.
  Delay ShowViewDelaySeconds;
};

/// The life of a level, in order. A game publishes `OnSuccess` or `OnFail`; the kit does the rest.
struct KhcLevelEvents {
  struct OnLoad : KhcLevelEventBase {
    KhcLevelScene LevelScene;
  };
  /// The player has left the start screen.
  struct OnStart : KhcLevelEventBase {};
  struct OnSuccess : KhcLevelEventBase {
    /// Where to celebrate; when empty, wherever the effects are.
    std::optional<Runtime::Vec3> EffectsPlayerPosition;
  };
  struct OnFail : KhcLevelEventBase {};
  /// Follows both of those.
  struct OnEnd : KhcLevelEventBase {};
  /// The player's choice on an end screen.
  struct OnLoadNext : KhcLevelEventBase {};
  struct OnRestart : KhcLevelEventBase {};
  struct OnUnLoad : KhcLevelEventBase {
    KhcLevelScene LevelScene;
  };
};

}  // namespace Level
}  // namespace Kovenza::HyperCasual::Engine
