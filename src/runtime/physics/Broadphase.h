/*
 * Hands Bullet's box query on to a plain callback that gets colliders. Only bounding boxes are
 * compared, so a visited collider's own shape may still lie outside the box.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include "runtime/core/FunctionRef.h"
#include "runtime/physics/ColliderProxy.h"

namespace Runtime {

/// Visits every collider whose bounding box meets the one from `min` to `max`.
inline void VisitColliders(btBroadphaseInterface& broadphase, const btVector3& min,
                           const btVector3& max, FunctionRef<void(ColliderProxy&)> visit) {
  struct Visitor : btBroadphaseAabbCallback {
    explicit Visitor(FunctionRef<void(ColliderProxy&)> call) : visit(call) {}

    bool process(const btBroadphaseProxy* entry) override {
      const auto& object = *static_cast<const btCollisionObject*>(entry->m_clientObject);
      // Objects that yield no collider are passed over.
      if (ColliderProxy* collider = ColliderProxy::Of(object)) visit(*collider);
      // Goes on to the next entry, so the visit cannot be ended early.
      return true;
    }

    FunctionRef<void(ColliderProxy&)> visit;
  } visitor(visit);
  broadphase.aabbTest(min, max, visitor);
}

}  // namespace Runtime
