/*
 * Turns the arrow towards the current target on each physics step, and moves on to the next target
 * once the main character is close enough. The step is held in `TutorialConfig`, not in this
 * component.
 */
#include "game/store/floor/TutorialHandler.h"

#include "game/store/progress/ProgressConfigs.h"
#include "runtime/async/Timers.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;

namespace {

/// The tutorial ends here, however many targets there are.
constexpr int FinalStep = 2;
constexpr float ArrivalDistance = 3.2f;

}  // namespace

void TutorialHandler::Describe(TypeBuilder<TutorialHandler>& type) {
  type.Field("MainCharacter", &TutorialHandler::MainCharacter)
      .Field("ArrowMesh", &TutorialHandler::ArrowMesh)
      .Field("target", &TutorialHandler::target)
      .Field("TutorialConfig", &TutorialHandler::TutorialConfig);
}

void TutorialHandler::RegisterEventHandlers() {
  EveryPhysicsStep<&TutorialHandler::HandleTarget>(this);
}

void TutorialHandler::HandleTarget() {
  const int step = TutorialConfig->TutorialIndex.Get();
  // With a `FinalStep` of 2, only steps 0 and 1 lead anywhere. `HasTarget` also keeps the index
  // into `target` within bounds.
  if (step >= FinalStep || !HasTarget(step)) {
    ArrowMesh->SetEnabled(false);
    return;
  }
  const Vec3 goal = target[step]->GetPosition();
  GetTransform().LookAt(goal);
  if (glm::distance(MainCharacter->GetPosition(), goal) > ArrivalDistance) return;

  // Moves on by one step per call, so even a player near both targets passes them on separate
  // physics steps.
  TutorialConfig->TutorialIndex.Set(step + 1);
  ArrowMesh->SetEnabled(HasTarget(step + 1));
}

}  // namespace Kovenza::Casaloft::Engine
