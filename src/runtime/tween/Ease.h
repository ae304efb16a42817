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

/// The progress at `time`, which runs from 0 to 1. Exactly 1 at the end.
float Evaluate(Ease ease, float time, float overshoot = DefaultOvershoot);

}  // namespace Runtime
