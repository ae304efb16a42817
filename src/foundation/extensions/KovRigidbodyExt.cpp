/*
 * Launches a rigidbody along a ballistic arc, stops it or freezes it, by writing its velocity and
 * constraint fields directly.
 */
#include "foundation/extensions/KovRigidbodyExt.h"

#include <cmath>

#include "runtime/core/Error.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Extensions::KovRigidbodyExt {

using Runtime::Vec3;

void ThrowAt(Runtime::Rigidbody& src, Vec3 target, float angle) {
  const Vec3 offset = target - src.GetTransform().GetPosition();
  const float distance = glm::length(Runtime::Flattened(offset));
  const float radians = glm::radians(angle);
  const float slope = std::tan(radians);
  // Adjusts the throw for a height difference: at 45 degrees, a target 10 away and 3 up counts as
  // 13 away on level ground.
  const float range = distance + offset.y / slope;
  // The negated test also rejects a NaN, for which each of these comparisons is false.
  if (!(angle > 0 && angle < 90 && range >= 0)) {
    throw Runtime::ArgumentError("No throw at {} degrees reaches that target", angle);
  }

  const float gravity = glm::length(Runtime::Physics::Gravity);
  // The level-range formula solved for speed: range 10, gravity 10 and 45 degrees give the root of
  // 100, so 10.
  const float speed = std::sqrt(range * gravity / std::sin(2 * radians));
  src.velocity += speed * Runtime::Normalized({offset.x, distance * slope, offset.z});
}

void ResetVelocity(Runtime::Rigidbody& src) {
  src.velocity = {};
  src.angularVelocity = {};
}

void Lock(Runtime::Rigidbody& src) {
  src.frozenPosition = Runtime::Axes::All;
  src.frozenRotation = Runtime::Axes::All;
}

}  // namespace Kovenza::Engine::Extensions::KovRigidbodyExt
