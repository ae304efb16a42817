/*
 * Turns a tween's time into progress along the chosen ease. A time of 1 or more gives exactly 1
 * before a curve is picked, so rounding in a sine or a root cannot leave a tween short of its end.
 */
#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Runtime::Detail {

namespace {

float EaseInBack(float time, float overshoot) {
  // Negative until `time` passes overshoot / (overshoot + 1), about 0.63 by default.
  return time * time * ((overshoot + 1) * time - overshoot);
}

// A ball dropped from 0 onto 1, which comes back half as fast each time.
float EaseOutBounce(float time) {
  constexpr float FallsPerPass = 2.75f;
  const float falls = time * FallsPerPass;
  // A parabola, lowest at `apex`, that meets 1 at `halfWidth` to either side: `arc(1.5f, 0.5f)` is
  // 1 at 1 and 2 falls and 0.75 at 1.5.
  const auto arc = [falls](float apex, float halfWidth) {
    return 1 + (falls - apex) * (falls - apex) - halfWidth * halfWidth;
  };
  if (falls < 1) return arc(0, 1);
  if (falls < 2) return arc(1.5f, 0.5f);
  if (falls < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

}  // namespace

float EvaluateCurve(Ease ease, float time, float overshoot) {
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return time * (2 - time);
    case Ease::InQuart:
      return time * time * time * time;
    case Ease::OutSine:
      return std::sin(time * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::OutCirc:
      return std::sqrt(time * (2 - time));
    case Ease::InBack:
      return EaseInBack(time, overshoot);
    case Ease::OutBack:
      return 1 - EaseInBack(1 - time, overshoot);
    case Ease::InOutBounce:
      return time < 0.5f ? (1 - EaseOutBounce(1 - 2 * time)) / 2
                         : (1 + EaseOutBounce(2 * time - 1)) / 2;
  }
  return time;
}

}  // namespace Runtime::Detail
