#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/core/Math.h"

class dtNavMesh;

namespace Runtime {

/// The walker a mesh is baked for, and how finely. Lengths are in world units.
struct BakeSettings {
  float agentRadius = 0.35f;
  float agentHeight = 1.6f;
  float stepHeight = 0.25f;
  float maxSlope = 45;  ///< Degrees.
  float cellSize = 0.125f;
};

/// One piece of scenery.
struct BakeSource {
  std::vector<Vec3> triangles;  ///< Three world points each, clockwise seen from outside.
  bool isConvex = false;        ///< Convex pieces are solid: nobody walks inside them.
  bool isWalkable = true;
  int area = 0;
};

struct DetourDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourDeleter>;

/// A mesh of one tile whose polygons carry their area's bit as flags; null when nothing can be
/// walked on. Throws when the scenery is too large for the cell size.
DetourMesh BakeNavMesh(std::span<const BakeSource> sources, const BakeSettings& settings);

}  // namespace Runtime
