/*
 * Scans the vertices of a mesh for the greatest value of one coordinate, and gets the opposite end
 * by flipping a sign instead of searching a second time.
 */
#include "foundation/extensions/KovMeshExt.h"

#include <limits>

namespace Kovenza::Engine::Extensions::KovMeshExt {

using Runtime::Mesh;
using Runtime::Vec3;

namespace {

Vec3 FindGreatest(const Mesh& mesh, float Vec3::* coordinate) {
  Vec3 greatest;
  // Lies below every finite coordinate, so the first vertex replaces it even when the whole mesh
  // has negative coordinates.
  greatest.*coordinate = -std::numeric_limits<float>::infinity();
  for (const Vec3& vertex : mesh.GetVertices()) {
    if (vertex.*coordinate > greatest.*coordinate) greatest = vertex;
  }
  return greatest;
}

}  // namespace

Vec3 GetTopVertex(const Mesh& src) { return FindGreatest(src, &Vec3::y); }

Vec3 GetRightVertex(const Mesh& src) { return FindGreatest(src, &Vec3::x); }

Vec3 GetBottomVertex(const Mesh& src) { return GetTopVertex(src) * Vec3(1, -1, 1); }

Vec3 GetLeftVertex(const Mesh& src) { return GetRightVertex(src) * Vec3(-1, 1, 1); }

}  // namespace Kovenza::Engine::Extensions::KovMeshExt
