/*
 * Answers one-off questions by fetching the current mesh from NavigationWorld, which may bake it
 * first, and copying the result into plain values.
 */
#include "runtime/navigation/NavMesh.h"

#include "runtime/core/Context.h"
#include "runtime/navigation/NavigationWorld.h"
#include "runtime/navigation/WalkableMesh.h"

namespace Runtime::NavMesh {

std::optional<NavMeshHit> SamplePosition(Vec3 position, float maxDistance, int areaMask) {
  WalkableMesh* mesh = NavigationWorld::Current().GetMesh();
  const auto place = mesh ? mesh->FindNearest(position, maxDistance, areaMask) : std::nullopt;
  // An empty `place` also covers a missing mesh, so `mesh` is not null below.
  if (!place) return std::nullopt;
  return NavMeshHit{place->position, mesh->GetNormal(place->polygon),
                    distance(position, place->position), mesh->GetAreaBit(place->polygon)};
}

NavMeshPath CalculatePath(Vec3 from, Vec3 to, int areaMask) {
  WalkableMesh* mesh = NavigationWorld::Current().GetMesh();
  const auto way = mesh ? mesh->FindWay(from, to, areaMask) : std::nullopt;
  if (!way) return {};
  // FindCorners gives only a view, so the path takes its own copy.
  const std::span<const Vec3> corners = mesh->FindCorners(*way);
  return {{corners.begin(), corners.end()}};
}

}  // namespace Runtime::NavMesh
