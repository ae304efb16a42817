/*
 * Picks random targets among the `KovAITargetPoint`s in the scene. The first controller may repeat
 * a point at once; the sequential one uses up its list before refilling it.
 */
#include "gameplay/ai/KovRandomAITargetController.h"

#include "runtime/core/Random.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::AI {

using Runtime::Ref;
using Runtime::Transform;

void KovRandomAITargetController::Initialize(Ref<Transform> owner) {
  KovAITargetControllerBase::Initialize(std::move(owner));
  RandomTargets = Runtime::FindAll<KovAITargetPoint>();
}

Ref<Transform> KovRandomAITargetController::WhenSetNewRandomTarget() {
  // Has to come before the pick, which is dereferenced unchecked.
  DropDestroyedTargets();
  if (RandomTargets.empty()) return nullptr;
  return Runtime::Random::Current().Pick(RandomTargets)->GetTransform();
}

void KovRandomAITargetController::DropDestroyedTargets() {
  std::erase_if(RandomTargets, [](const auto& point) { return !point; });
}

Ref<Transform> KovSequentialRandomAITargetController::WhenSetNewRandomTarget() {
  DropDestroyedTargets();
  // With three points, the fourth draw searches the scene again.
  if (RandomTargets.empty()) RandomTargets = Runtime::FindAll<KovAITargetPoint>();
  if (RandomTargets.empty()) return nullptr;
  // Held as its own reference, so it outlasts the erasure below.
  const Ref<KovAITargetPoint> point = Runtime::Random::Current().Pick(RandomTargets);
  std::erase(RandomTargets, point);
  return point->GetTransform();
}

}  // namespace Kovenza::Engine::AI
