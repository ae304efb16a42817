#pragma once

namespace Runtime {
struct Touch;
}

/// Turns a one-finger drag into a steering value. Its size comes from the length of the whole drag;
/// the axis gives only its sign.
namespace Kovenza::Engine::Utils::KovInputUtil {

inline constexpr float DefaultSteeringSpeed = 3;

/// From -1 to 1, by the first touch. Zero unless that touch has just moved along the axis.
float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile = DefaultSteeringSpeed);
float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile = DefaultSteeringSpeed);

/// Not clamped. No movement along the axis counts as positive.
float ConvertTouchToAxisX(const Runtime::Touch& touch,
                          float steeringSpeedForMobile = DefaultSteeringSpeed);
float ConvertTouchToAxisY(const Runtime::Touch& touch,
                          float steeringSpeedForMobile = DefaultSteeringSpeed);

}  // namespace Kovenza::Engine::Utils::KovInputUtil
