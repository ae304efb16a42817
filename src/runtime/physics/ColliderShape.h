#pragma once

#include <vector>

#include "runtime/core/Math.h"

namespace Runtime {

/// A collider's volume along its object's axes, with the scale already applied.
struct ColliderShape {
  enum class Kind { Box, Capsule, Triangles };

  Bounds GetBounds(Vec3 position, Quat rotation) const;
  /// Its surface as three points per triangle, clockwise seen from outside, placed with the object.
  std::vector<Vec3> Triangulate(Vec3 position, Quat rotation) const;

  Kind kind = Kind::Box;
  Vec3 center{};
  /// Of a box or a capsule. A sphere is a capsule as high as it is wide.
  Vec3 halfSize{};
  std::vector<Vec3> triangles{};
};

}  // namespace Runtime
