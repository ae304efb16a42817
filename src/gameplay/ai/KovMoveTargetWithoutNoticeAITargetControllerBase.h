#pragma once

#include "gameplay/ai/KovAITargetControllerBase.h"

namespace Kovenza::Engine::AI {

/// Approaches a target without seeming to: it heads in turn for the target and for a point off to
/// the side, until `IsReachedToTargetPosition` has been asked and has said yes.
class KovMoveTargetWithoutNoticeAITargetControllerBase : public KovAITargetControllerBase {
 public:
  static constexpr float DeflectionDuration = 2;            ///< Seconds toward a detour point.
  static constexpr float GoingCollectableItemDuration = 2;  ///< Seconds toward the target.

  /// Returns nothing: the approach begins as soon as there is a target.
  Runtime::Ref<Runtime::Transform> GoToNext() override;
  /// Measures to the target itself, also during a detour; false without one.
  bool IsReachedToTargetPosition(float stoppingDistance) override;

 protected:
  /// What to approach; empty while there is nothing.
  virtual Runtime::Ref<Runtime::Transform> GetCurrentTarget() = 0;

 private:
  Runtime::Task<> GoToNextRoutine();
  Runtime::Task<> MoveTargetWithoutNoticeRoutine();
  Runtime::Task<> AimAtCurrentTarget();

  bool _isReachedToTargetPosition = false;
};

}  // namespace Kovenza::Engine::AI
