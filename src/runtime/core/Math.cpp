/*
 * Turns Euler angles, axes and directions into unit quaternions and back, and holds the scalar and
 * spring steps that don't fit inline. Angles are in degrees at the interface and in radians
 * inside. FromEuler and ToEuler share one turn order and must change together. Nothing here keeps
 * state; SmoothDamp's velocity belongs to its caller.
 */
#include "runtime/core/Math.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Runtime {
namespace {

float WrapDegrees(float radians) {
  constexpr float RoundingNoise = 1e-4f;
  const float degrees = glm::degrees(radians);
  // Rounding just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
  return degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient past 1, where acos gives not-a-number.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Never negative, so pitch stays within 90 degrees of level: 0 to 90 down, 270 to 360 up.
  const float cosPitch = std::hypot(m[2].x, m[2].z);
  const float pitch = WrapDegrees(std::atan2(-m[2].y, cosPitch));
  // Looking straight up or down, yaw and roll are one turn: it all goes to yaw.
  if (cosPitch < 1e-4f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsNearlyZero(axis) ? Quat() : glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsNearlyZero(forward)) return {};
  const Vec3 z = Normalized(forward);
  Vec3 x = glm::cross(up, z);
  // With forward along up, the cross product vanishes, so another axis stands in: straight up
  // gives x = Right.
  if (IsNearlyZero(x)) x = glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up);
  x = Normalized(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

// The conjugate is the inverse only at length 1.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds,
                float deltaSeconds) {
  const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * deltaSeconds);
  const Vec3 offset = current - target;
  // The spring's exact solution, not an Euler step, so long frames don't overshoot into
  // instability.
  const Vec3 push = (velocity + offset * stiffness) * deltaSeconds;
  velocity = (velocity - push * stiffness) * decay;
  return target + (offset + push) * decay;
}

float PerlinNoise(float x, float y) {
  return std::clamp(0.5f + 0.5f * glm::perlin(Vec2(x, y)), 0.0f, 1.0f);
}

int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping lets not-a-number through, and casting it is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace Runtime
