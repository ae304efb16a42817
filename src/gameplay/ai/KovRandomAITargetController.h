#pragma once

#include <vector>

#include "gameplay/ai/KovAITargetControllerBase.h"

namespace Kovenza::Engine::AI {

/// A spot that the random controllers may choose.
class KovAITargetPoint : public Runtime::Component {
 public:
  /// For the game's own bookkeeping; the controllers do not look at it.
  bool IsEmpty = true;
};

/// Picks among the points that were active when it was initialised, repeats allowed.
class KovRandomAITargetController : public KovAITargetControllerBase {
 public:
  void Initialize(Runtime::Ref<Runtime::Transform> owner) override;
  Runtime::Ref<Runtime::Transform> GoToNext() override { return AimAt(WhenSetNewRandomTarget()); }

 protected:
  /// The next point; empty when there is none.
  virtual Runtime::Ref<Runtime::Transform> WhenSetNewRandomTarget();

  void DropDestroyedTargets();

  std::vector<Runtime::Ref<KovAITargetPoint>> RandomTargets;
};

/// Visits every point once, in random order, and then looks for the scene's points again.
class KovSequentialRandomAITargetController : public KovRandomAITargetController {
 protected:
  Runtime::Ref<Runtime::Transform> WhenSetNewRandomTarget() override;
};

}  // namespace Kovenza::Engine::AI
