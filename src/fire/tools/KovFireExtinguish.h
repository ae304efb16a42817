#pragma once

#include "foundation/events/KovBaseEvent.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Systems::FireSystem::Extinguish {

namespace Events {

/// Something that puts out fire has hit a surface. Every fire creator cools its grid there.
struct KovFireExtinguishHitEvent : Kovenza::Engine::Events::KovBaseEngineEvent {
  float Strength = 0;
  Runtime::Vec3 Position;  ///< World space.
};

}  // namespace Events

/// While enabled, cools whatever lies straight ahead of it, once in every physics step.
class KovRaycastFireExtinguish : public Runtime::Component {
 protected:
  void OnPhysicsStep() override;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Extinguish
