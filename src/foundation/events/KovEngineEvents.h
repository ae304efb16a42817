#pragma once

#include <optional>

#include "foundation/events/KovBaseEvent.h"
#include "runtime/core/Math.h"

/// Ready-made events for games to publish. The framework neither sends nor receives them.
namespace Kovenza::Engine::Events {

struct KovGameIsStartedEvent : KovBaseEngineEvent {};
struct KovTimeIsUpEvent : KovBaseEngineEvent {};

namespace Scenario {

struct KovScenarioEvent : KovBaseEngineEvent {
  int NextScene = 0;  ///< A build index.

 protected:
  KovScenarioEvent() = default;
};

struct KovScenarioFailedEvent : KovScenarioEvent {
  KovScenarioFailedEvent() = default;
};

struct KovScenarioSucceededEvent : KovScenarioEvent {
  KovScenarioSucceededEvent() = default;

  std::optional<Runtime::Vec3> Position;
};

}  // namespace Scenario
}  // namespace Kovenza::Engine::Events
