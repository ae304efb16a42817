/*
 * Computes a steering value from a touch's movement, its time step and a speed factor. Both axes
 * share the same code, with a pointer to member choosing x or y. The axis functions read the first
 * touch and clamp the result; the converters work on the touch they are given.
 */
#include "foundation/utils/KovInputUtil.h"

#include <algorithm>

#include "runtime/input/Input.h"

namespace Kovenza::Engine::Utils::KovInputUtil {
namespace {

using Coordinate = float Runtime::Vec2::*;

// With a movement of (3, -4), 0.02 seconds and speed 3, the length is 5 and the size 0.3, so x
// gives 0.3 and y gives -0.3.
float Convert(const Runtime::Touch& touch, Coordinate axis, float speed) {
  const float sign = touch.deltaPosition.*axis < 0 ? -1 : 1;
  return glm::length(touch.deltaPosition) * touch.deltaSeconds * sign * speed;
}

float GetAxis(Coordinate axis, float speed) {
  const auto touches = Runtime::Input::GetTouches();
  // Convert treats zero movement as positive, so without this test a purely vertical drag would
  // also steer to the right.
  if (touches.empty() || touches.front().deltaPosition.*axis == 0) return 0;
  return std::clamp(Convert(touches.front(), axis, speed), -1.0f, 1.0f);
}

}  // namespace

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile) {
  return GetAxis(&Runtime::Vec2::x, steeringSpeedForMobile);
}

float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile) {
  return GetAxis(&Runtime::Vec2::y, steeringSpeedForMobile);
}

float ConvertTouchToAxisX(const Runtime::Touch& touch, float steeringSpeedForMobile) {
  return Convert(touch, &Runtime::Vec2::x, steeringSpeedForMobile);
}

float ConvertTouchToAxisY(const Runtime::Touch& touch, float steeringSpeedForMobile) {
  return Convert(touch, &Runtime::Vec2::y, steeringSpeedForMobile);
}

}  // namespace Kovenza::Engine::Utils::KovInputUtil
