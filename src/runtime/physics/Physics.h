#pragma once

#include <optional>
#include <span>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Questions to the enabled colliders, triggers included, where their transforms are now.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The first collider on the way from `from` to `to`. One that `from` lies in is not hit.
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::Everything());
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                  LayerMask layers = LayerMask::Everything());

/// Fills `found` with colliders that touch the sphere, oldest first, as far as it has room, and
/// returns how many it wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found,
                  LayerMask layers = LayerMask::Everything());

}  // namespace Physics
}  // namespace Runtime
