#pragma once

#include <LinearMath/btTransform.h>

#include "runtime/core/Math.h"

/// Bullet's formulas hold in either handedness, so values cross over unchanged.
namespace Runtime {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Bullet's broad phase does not survive infinities or not-a-number.
inline bool IsWithinWorld(Vec3 v) {
  constexpr float WorldRadius = 1e9f;
  return SquaredLength(v) < WorldRadius * WorldRadius;
}

}  // namespace Runtime
