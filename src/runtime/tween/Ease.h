#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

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

inline float EaseOutQuad(float time) { return time * (2 - time); }

inline float EaseInBack(float time, float overshoot) {
  return time * time * ((overshoot + 1) * time - overshoot);
}

// A ball dropped from 0 onto 1, which comes back half as fast each time.
inline float EaseOutBounce(float time) {
  constexpr float FallsPerPass = 2.75f;
  const float falls = time * FallsPerPass;
  const auto arc = [falls](float apex, float halfWidth) {
    return 1 + (falls - apex) * (falls - apex) - halfWidth * halfWidth;
  };
  if (falls < 1) return arc(0, 1);
  if (falls < 2) return arc(1.5f, 0.5f);
  if (falls < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

}  // namespace Detail

/// The progress at `time`, which runs from 0 to 1. Exactly 1 at the end. Inline, since it runs for
/// every tween in every frame.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float time,
                                             float overshoot = DefaultOvershoot) {
  if (time >= 1) return 1;
  // The default, ahead of the others.
  if (ease == Ease::OutQuad) [[likely]] return Detail::EaseOutQuad(time);
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return Detail::EaseOutQuad(time);
    case Ease::InQuart:
      return time * time * time * time;
    case Ease::OutSine:
      return std::sin(time * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::OutCirc:
      return std::sqrt(time * (2 - time));
    case Ease::InBack:
      return Detail::EaseInBack(time, overshoot);
    case Ease::OutBack:
      return 1 - Detail::EaseInBack(1 - time, overshoot);
    case Ease::InOutBounce:
      return time < 0.5f ? (1 - Detail::EaseOutBounce(1 - 2 * time)) / 2
                         : (1 + Detail::EaseOutBounce(2 * time - 1)) / 2;
  }
  return time;
}

}  // namespace Runtime
