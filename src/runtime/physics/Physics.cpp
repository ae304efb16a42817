/*
 * Answers ray and sphere questions from the Bullet world. A query that gets past its range checks
 * first calls `Synced`, so it sees components changed since the last step. `Raycast` becomes a
 * `Linecast`; `OverlapSphere` takes candidates by bounding box, then filters them by layer and by
 * shape.
 */
#include "runtime/physics/Physics.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/physics/Broadphase.h"
#include "runtime/physics/BulletMath.h"
#include "runtime/physics/PhysicsWorld.h"

namespace Runtime::Physics {
namespace {

/// Beyond this a ray's start is lost in the rounding of its end.
constexpr float LongestRay = 1e4f;

bool IsOnLayers(const btBroadphaseProxy& entry, LayerMask layers) {
  return (static_cast<std::uint32_t>(entry.m_collisionFilterGroup) & layers.bits) != 0;
}

struct FirstCollider : btCollisionWorld::ClosestRayResultCallback {
  FirstCollider(Vec3 from, Vec3 to, LayerMask mask)
      : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers(mask) {}

  // A body's own object has no proxy and is passed over, so whatever is hit has a proxy for
  // `Linecast` to read. The colliders on a body are objects of their own and can be hit.
  bool needsCollision(btBroadphaseProxy* entry) const override {
    return IsOnLayers(*entry, layers) &&
           ColliderProxy::Of(*static_cast<btCollisionObject*>(entry->m_clientObject));
  }

  LayerMask layers;
};

/// Reused, so that a sensor's scans allocate nothing.
struct OverlapScratch {
  std::vector<const ColliderProxy*> colliders;
};

}  // namespace

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  if (IsNearlyZero(to - from) || !IsWithinWorld(from) || !IsWithinWorld(to)) return std::nullopt;
  FirstCollider first(from, to, layers);
  PhysicsWorld::Current().Synced().rayTest(ToBullet(from), ToBullet(to), first);
  if (!first.hasHit()) return std::nullopt;
  const Vec3 point = FromBullet(first.m_hitPointWorld);
  return RaycastHit{ColliderProxy::Of(*first.m_collisionObject)->GetCollider(), point,
                    FromBullet(first.m_hitNormalWorld), distance(from, point)};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  // An infinite distance becomes 10000 and a negative one 0, which `Linecast` answers with no hit.
  return Linecast(ray.origin, ray.GetPoint(std::clamp(maxDistance, 0.0f, LongestRay)), layers);
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers) {
  // Written as a negation so that NaN is refused as well.
  if (!(radius >= 0) || !IsWithinWorld(center)) return 0;
  btSphereShape shape(radius);
  btCollisionObject sphere;
  sphere.setCollisionShape(&shape);
  sphere.setWorldTransform(ToBullet(center, Quat()));

  auto& touching = Shared<OverlapScratch>().colliders;
  // Still holds raw pointers from an earlier call, whose proxies may be gone.
  touching.clear();
  VisitColliders(*PhysicsWorld::Current().Synced().getBroadphase(), ToBullet(center - radius),
                 ToBullet(center + radius), [&](const ColliderProxy& collider) {
                   const btCollisionObject& object = collider.GetObject();
                   if (!IsOnLayers(*object.getBroadphaseHandle(), layers)) return;
                   if (ShapesTouch(sphere, object)) touching.push_back(&collider);
                 });
  // So that who is left out of a full list does not depend on Bullet's tree.
  std::ranges::sort(touching, {}, &ColliderProxy::GetSerial);
  // With 5 touching and room for 3, the 3 oldest are written and 3 is returned.
  const std::size_t count = std::min(touching.size(), found.size());
  for (std::size_t i = 0; i < count; ++i) found[i] = touching[i]->GetCollider();
  return static_cast<int>(count);
}

}  // namespace Runtime::Physics
