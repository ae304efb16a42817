#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Math.h"

namespace Runtime {

/// A point found on the navigation mesh.
struct NavMeshHit {
  Vec3 position;
  Vec3 normal = Axis::Up;
  float distance = 0;  ///< From the position asked about.
  int mask = 0;        ///< The bit of the area it lies in.
};

struct NavMeshPath {
  /// From start to end, both included. Empty when there is no mesh to walk on.
  std::vector<Vec3> corners;
};

/// Questions to the mesh of the enabled `NavMeshSurface`. Without one, nothing is found.
namespace NavMesh {

inline constexpr int AreaCount = 16;
/// An area mask holds one bit for each area.
inline constexpr int AllAreas = -1;

/// The nearest point of the mesh within `maxDistance`.
std::optional<NavMeshHit> SamplePosition(Vec3 position, float maxDistance, int areaMask = AllAreas);

/// The way from the mesh point nearest `from` to the reachable point nearest `to`.
NavMeshPath CalculatePath(Vec3 from, Vec3 to, int areaMask = AllAreas);

}  // namespace NavMesh
}  // namespace Runtime
