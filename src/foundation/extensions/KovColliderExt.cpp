/*
 * Tests colliders for overlap by their bounds and picks random points in boxes. The list overloads
 * all come down to the pairwise test, which may report a hit although the shapes inside the bounds
 * do not meet.
 */
#include "foundation/extensions/KovColliderExt.h"

#include <algorithm>

#include "runtime/core/Random.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Extensions {

using Runtime::Collider;

bool KovColliderExt::IsColliding(const Collider& src, const Collider& other) {
  return src.GetBounds().Intersects(other.GetBounds());
}

bool KovColliderExt::IsColliding(const Collider& src, Colliders others) {
  // Stops at the first hit. An empty list gives false, and no entry may be null.
  return std::ranges::any_of(others, [&](const auto& other) { return IsColliding(src, *other); });
}

bool KovColliderExt::IsColliding(Colliders src, const Collider& other) {
  return IsColliding(other, src);
}

bool KovColliderExt::IsColliding(Colliders src, Colliders others) {
  return std::ranges::any_of(src, [&](const auto& one) { return IsColliding(*one, others); });
}

Runtime::Vec3 KovBoxColliderExt::GetRandomPoint(const Runtime::BoxCollider& src) {
  Runtime::Random& random = Runtime::Random::Current();
  // A size of 2 gives offsets from -1 to 1 on that axis.
  const Runtime::Vec3 half = src.GetSize() / 2.0f;
  const Runtime::Vec3 offset{random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                             random.Range(-half.z, half.z)};
  // The point is built in local space, so the transform's rotation and scale apply.
  return src.GetTransform().TransformPoint(src.GetCenter() + offset);
}

}  // namespace Kovenza::Engine::Extensions
