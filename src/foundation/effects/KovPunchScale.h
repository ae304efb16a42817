#pragma once

#include <functional>

#include "runtime/tween/Tween.h"

namespace Runtime {
class Transform;
}

namespace Kovenza::Tween::Engine::Extensions::KovTransformExt {

/// The press feedback of buttons: pulses the scale by `scaleMultiplier` of itself for `duration`
/// seconds, puts back the scale it had at this call, then runs `onCompleteAction`. A tween that is
/// killed does neither.
Runtime::Tween DoPunchScale(Runtime::Transform& src, std::function<void()> onCompleteAction = {},
                            float duration = 0.25f, float scaleMultiplier = 0.1f,
                            Runtime::Ease ease = Runtime::Ease::InOutBounce);

}  // namespace Kovenza::Tween::Engine::Extensions::KovTransformExt
