/*
 * Turns calls for movement and animation into writes to an animator: a float for the speed, a
 * trigger for each one-off animation. The parameter ids come from the settings, whose Initialize
 * has to run first.
 */
#include "hypercasual/character/KhcCharacterAnimationController.h"

#include "runtime/animation/Animator.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::HyperCasual::Engine::Character {

void KhcCharacterAnimationController::Describe(
    Runtime::TypeBuilder<KhcCharacterAnimationController>& type) {
  type.Field("ParameterSettings", &KhcCharacterAnimationController::_parameterSettings)
      .Field("Animator", &KhcCharacterAnimationController::_animator);
}

Runtime::Ref<Runtime::Animator> KhcCharacterAnimationController::GetAnimator() {
  return Runtime::FindOnce(_animator,
                           [this] { return GetComponentInChildren<Runtime::Animator>(); });
}

void KhcCharacterAnimationController::Move(float value) {
  GetAnimator()->SetFloat(GetParameterSettings()->GetMoveSpeedParameterHashId(), value);
}

// Takes a pointer to one of the settings' id getters and calls it here, so the id is read at the
// moment of playing.
void KhcCharacterAnimationController::Play(Trigger trigger) {
  StopMovement();
  GetAnimator()->SetTrigger(std::invoke(trigger, *GetParameterSettings()));
}

// The flag outlasts the animation. The movement controller checks it and returns early, so it does
// not raise the speed that Play has set to 0.
void KhcCharacterAnimationController::Die(Trigger trigger) {
  SetDeath(true);
  Play(trigger);
}

}  // namespace Kovenza::HyperCasual::Engine::Character
