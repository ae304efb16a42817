#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Runtime {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// sRGB channels and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

/// A rectangle from its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 GetMin() const { return {x, y}; }
  Vec2 GetSize() const { return {width, height}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  Vec3 GetCenter() const { return (min + max) * 0.5f; }
  Vec3 GetSize() const { return max - min; }
  /// Touching counts.
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = Axis::Forward;  ///< Of length 1.

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A set of the 32 layers, one bit each.
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

inline float SquaredLength(Vec2 v) { return glm::dot(v, v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }

/// Shorter than a hundred-thousandth of a unit: too short to have a direction.
inline bool IsNearlyZero(Vec3 v) { return SquaredLength(v) < 1e-10f; }

/// `v` at length 1, or zero when it has no direction.
inline Vec3 Normalized(Vec3 v) { return IsNearlyZero(v) ? Vec3() : v / glm::length(v); }

/// `v` without its height.
inline Vec3 Flattened(Vec3 v) { return {v.x, 0, v.z}; }

/// `v`, shortened to `maxLength` when it is longer.
template <class Vector>
Vector ClampLength(Vector v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

/// `t` is not clamped.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
Color Lerp(Color from, Color to, float t);

/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `forward`; the identity when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// By the shortest way; `t` is not clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// One step of a critically damped spring that reaches `target` in about `smoothSeconds`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// Smooth noise from 0 to 1, which is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// Truncates toward zero, saturating at the ends of the range; not-a-number gives 0.
int SaturateToInt(double value);

}  // namespace Runtime
