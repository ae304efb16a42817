/*
 * Runs two endless tweens on the object's own transform, a turn and a rise. They are built at the
 * first enable; disabling pauses them and enabling again resumes them, so the motion goes on from
 * where it stopped.
 */
#include "game/kit/utils/InteractableTweener.h"

#include "runtime/scene/Transform.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard {

using namespace Runtime;

namespace {

constexpr Vec3 FullTurn{0, 360, 0};
constexpr float TurnSeconds = 2;
constexpr float RiseSeconds = 1;

}  // namespace

void InteractableTweener::Describe(TypeBuilder<InteractableTweener>& type) {
  type.Field("_tweenRotateEase", &InteractableTweener::_tweenRotateEase)
      .Field("_tweenMoveEase", &InteractableTweener::_tweenMoveEase);
}

void InteractableTweener::OnEnable() {
  // New tweens on top of live ones would move the same transform twice.
  if (_moveTween.IsAlive()) {
    _rotateTween.Play();
    _moveTween.Play();
    return;
  }
  _rotateTween = Tweens::RotateBy(GetTransform(), FullTurn, TurnSeconds)
                     .SetEase(_tweenRotateEase)
                     .SetLoops(Tween::Endless);
  // One loop is one way, so up and down take 2 seconds, as long as a turn.
  _moveTween = Tweens::MoveBy(GetTransform(), Axis::Up, RiseSeconds)
                   .SetEase(_tweenMoveEase)
                   .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void InteractableTweener::OnDisable() { Tweens::PauseAll(GetTransform()); }

}  // namespace Stackyard
