#pragma once

#include <cstdint>

namespace Runtime {

/// How a tween's progress follows its time.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InQuart,
  OutSine,
  InOutSine,
  OutCirc,
  InBack,
  OutBack,
  InOutBounce,
};

/// Makes the back eases swing a tenth of the way past their ends.
inline constexpr float DefaultOvershoot = 1.70158f;

namespace Detail {
/// Any ease, worked out by a call.
float EvaluateCurve(Ease ease, float time, float overshoot);
}  // namespace Detail

/// The progress at `time`, which runs from 0 to 1. Exactly 1 at the end. The default ease is worked
/// out inline, since it is what most tweens use in every frame; the others take a call, which keeps
/// a loop over many tweens small.
inline float Evaluate(Ease ease, float time, float overshoot = DefaultOvershoot) {
  if (ease == Ease::OutQuad) return time >= 1 ? 1 : time * (2 - time);
  return Detail::EvaluateCurve(ease, time, overshoot);
}

}  // namespace Runtime
