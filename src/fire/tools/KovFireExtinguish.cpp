/*
 * Casts a ray forward from its own transform and announces the hit point on the message bus, so it
 * needs no reference to any fire.
 */
#include "fire/tools/KovFireExtinguish.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Systems::FireSystem::Extinguish {

namespace {

constexpr float MaxReach = 100;

}  // namespace

void KovRaycastFireExtinguish::OnPhysicsStep() {
  const Runtime::Transform& nozzle = GetTransform();
  const auto hit = Runtime::Physics::Raycast({nozzle.GetPosition(), nozzle.GetForward()}, MaxReach);
  // With nothing within `MaxReach`, no event goes out in this step.
  if (!hit) return;
  Reactive::Engine::KovMessageBus::Publish(
      Events::KovFireExtinguishHitEvent{.Strength = 1, .Position = hit->point});
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Extinguish
