/*
 * Drives one animator value from two signals that a subclass hands to Follow.
 */
#include "game/kit/animation/MoveAnimationManager.h"

#include "runtime/animation/Animator.h"

namespace Stackyard {

using namespace Runtime;

void MoveAnimationManager::Describe(TypeBuilder<MoveAnimationManager>& type) {
  type.Field("_animator", &MoveAnimationManager::_animator);
}

void MoveAnimationManager::Follow(Signal<>& started, Signal<>& stopped) {
  // Hashed once and captured by value, so the handlers do not look the name up again.
  const int moveId = Animator::Hash("Move");
  started.Subscribe(this, [this, moveId] { _animator->SetFloat(moveId, 1); });
  stopped.Subscribe(this, [this, moveId] { _animator->SetFloat(moveId, 0); });
}

}  // namespace Stackyard
