/*
 * Builds a button's punch tween and restores the scale when it completes.
 */
#include "foundation/effects/KovPunchScale.h"

#include "runtime/scene/Transform.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Tween::Engine::Extensions::KovTransformExt {

Runtime::Tween DoPunchScale(Runtime::Transform& src, std::function<void()> onCompleteAction,
                            float duration, float scaleMultiplier, Runtime::Ease ease) {
  // Taken before the tween starts. A scale of 2 with the multiplier 0.1 punches by 0.2. The
  // transform is held by reference until completion, so it must outlive the tween.
  const Runtime::Vec3 scale = src.GetLocalScale();
  return Runtime::Tweens::PunchScale(src, scale * scaleMultiplier, duration)
      .SetEase(ease)
      .OnComplete([&src, scale, action = std::move(onCompleteAction)] {
        src.SetLocalScale(scale);
        if (action) action();
      });
}

}  // namespace Kovenza::Tween::Engine::Extensions::KovTransformExt
