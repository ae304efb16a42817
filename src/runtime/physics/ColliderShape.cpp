/*
 * Works out a collider's world bounds and surface triangles; the bounds of anything but a capsule
 * come from those triangles, and without any they shrink to a point.
 */
#include "runtime/physics/ColliderShape.h"

#include "runtime/graphics/Primitives.h"

namespace Runtime {

Bounds ColliderShape::GetBounds(Vec3 position, Quat rotation) const {
  if (kind == Kind::Capsule) {
    const Vec3 middle = position + rotation * center;
    // The middle line's half length along each axis, plus the radius: half sizes 0.5 and 1 reach
    // (0.5, 1, 0.5) upright and (1, 0.5, 0.5) lying along x.
    const Vec3 reach = abs(rotation * Vec3(0, halfSize.y - halfSize.x, 0)) + halfSize.x;
    return {middle - reach, middle + reach};
  }
  const Geometry surface{.vertices = Triangulate(position, rotation)};
  return surface.vertices.empty() ? Bounds{position, position} : surface.ComputeBounds();
}

std::vector<Vec3> ColliderShape::Triangulate(Vec3 position, Quat rotation) const {
  constexpr int CapsuleSegments = 12;
  std::vector<Vec3> points = triangles;
  if (kind != Kind::Triangles) {
    const Vec3 size = halfSize * 2.0f;
    const Geometry solid =
        kind == Kind::Box ? Primitives::Box(size) : Primitives::Capsule(size, CapsuleSegments);
    for (const int index : solid.triangles) points.push_back(solid.vertices[index]);
  }
  for (Vec3& point : points) point = position + rotation * (center + point);
  return points;
}

}  // namespace Runtime
