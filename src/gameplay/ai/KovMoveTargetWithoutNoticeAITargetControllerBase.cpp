/*
 * Alternates between the real target and random points around the owner, so that the approach
 * looks accidental. `GoToNext` starts the routine, and the caller ends it by polling
 * `IsReachedToTargetPosition`, which sets the flag that the loop watches.
 */
#include "gameplay/ai/KovMoveTargetWithoutNoticeAITargetControllerBase.h"

#include <array>

#include "runtime/core/Random.h"

namespace Kovenza::Engine::AI {
namespace {

/// How far a detour point lies from the owner on each level axis: never near.
constexpr std::array RandomMinMaxList{-10, -9, -8, -7, -6, -5, 5, 6, 7, 8, 9, 10};

}  // namespace

Runtime::Ref<Runtime::Transform> KovMoveTargetWithoutNoticeAITargetControllerBase::GoToNext() {
  StartRoutine(GoToNextRoutine());
  return nullptr;
}

bool KovMoveTargetWithoutNoticeAITargetControllerBase::IsReachedToTargetPosition(
    float stoppingDistance) {
  if (!GetTarget()) return false;
  _isReachedToTargetPosition = IsOwnerNear(GetTarget()->GetPosition(), stoppingDistance);
  return _isReachedToTargetPosition;
}

Runtime::Task<> KovMoveTargetWithoutNoticeAITargetControllerBase::GoToNextRoutine() {
  _isReachedToTargetPosition = true;
  co_await AimAtCurrentTarget();
  co_await MoveTargetWithoutNoticeRoutine();
}

Runtime::Task<> KovMoveTargetWithoutNoticeAITargetControllerBase::MoveTargetWithoutNoticeRoutine() {
  _isReachedToTargetPosition = false;
  // Tested once per round, so a yes given during the waits takes effect only when the round is
  // over.
  while (!_isReachedToTargetPosition) {
    co_await Runtime::Seconds(GoingCollectableItemDuration);
    const int x = Runtime::Random::Current().Pick(RandomMinMaxList);
    const int z = Runtime::Random::Current().Pick(RandomMinMaxList);
    // With the owner at (3, 0, 4) and picks of -5 and 8, the detour is (-2, 0, 12). Only the
    // position changes; `_target` stays.
    GoToPosition(GetOwner()->GetPosition() + Runtime::Vec3(x, 0, z));

    co_await Runtime::Seconds(DeflectionDuration);
    // Asks again, because the target may have moved or been replaced meanwhile.
    co_await AimAtCurrentTarget();
    GoToPosition(_targetPosition);
  }
}

// Tries once per frame until there is a target, so it may wait indefinitely.
Runtime::Task<> KovMoveTargetWithoutNoticeAITargetControllerBase::AimAtCurrentTarget() {
  while (!AimAt(GetCurrentTarget())) co_await Runtime::NextFrame();
}

}  // namespace Kovenza::Engine::AI
