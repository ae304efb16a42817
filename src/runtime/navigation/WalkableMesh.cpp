/*
 * Answers searches on one baked Detour mesh that is read as a single tile. `FindWay` snaps both
 * ends to the mesh with `FindNearest`, keeps the second on the island of the first, and then
 * searches for the polygons between them; `FindCorners` turns those into points. Results are views
 * into buffers sized once from the polygon count. `FindNearest` fills the same polygon buffer, so
 * it too ends the life of an earlier way.
 */
#include "runtime/navigation/WalkableMesh.h"

#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <limits>

#include "runtime/core/Error.h"

namespace Runtime {
namespace {

/// Most searches end within the first, small box; each further one is this much wider.
constexpr float FirstSearchRadius = 0.25f;
constexpr float SearchGrowth = 4;
constexpr float WidestSearchRadius = 1e6f;
constexpr int MaxSearchNodes = std::numeric_limits<dtNodeIndex>::max();

}  // namespace

WalkableMesh::WalkableMesh(DetourMesh mesh)
    : _mesh(std::move(mesh)),
      _tile(std::as_const(*_mesh).getTile(0)),
      _polygons(GetPolygonCount()),
      _corners(GetPolygonCount() + 2) {
  // Room for a node per polygon and one more, within limits: 10 polygons give 64 nodes, 100 give
  // 101.
  const int nodes = std::clamp(GetPolygonCount() + 1, 64, MaxSearchNodes);
  if (dtStatusFailed(_query.init(_mesh.get(), nodes))) {
    throw Error("Cannot search the navigation mesh");
  }
}

dtQueryFilter WalkableMesh::MakeFilter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return filter;
}

std::optional<WalkableMesh::Place> WalkableMesh::FindNearest(Vec3 position, float maxDistance,
                                                             int areaMask,
                                                             dtPolyRef reachableFrom) {
  // Written as a negation so that a position that is not a number is refused as well.
  if (!(SquaredLength(position) < WidestSearchRadius * WidestSearchRadius)) return std::nullopt;
  const dtQueryFilter filter = MakeFilter(areaMask);
  const std::vector<int>& islands = GetIslands(areaMask);
  const auto islandOf = [&](dtPolyRef polygon) {
    return islands[_mesh->decodePolyIdPoly(polygon)];
  };

  for (float radius = FirstSearchRadius;; radius *= SearchGrowth) {
    const Vec3 reach(radius);
    int count = 0;
    _query.queryPolygons(&position.x, &reach.x, &filter, _polygons.data(), &count,
                         GetPolygonCount());
    std::optional<Place> nearest;
    // The box reaches further at its corners than along its axes. With a radius of 1, a point 1.4
    // away in a corner may be found while one at 1.1 lies just outside, so nothing beyond the
    // radius is accepted yet.
    float nearestDistance = std::min(maxDistance, radius);
    for (const dtPolyRef polygon : std::span(_polygons).first(count)) {
      if (reachableFrom && islandOf(polygon) != islandOf(reachableFrom)) continue;
      Vec3 point;
      _query.closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
      if (!(distance(position, point) <= nearestDistance)) continue;
      nearestDistance = distance(position, point);
      nearest = {polygon, point};
    }
    // With a `maxDistance` of 3 the radii are 0.25, 1 and 4, and the search ends there, found or
    // not.
    if (nearest || radius >= std::min(WidestSearchRadius, maxDistance)) return nearest;
  }
}

std::optional<WalkableMesh::Way> WalkableMesh::FindWay(Vec3 from, Vec3 to, int areaMask) {
  const auto start = FindNearest(from, WidestSearchRadius, areaMask);
  if (!start) return std::nullopt;
  // This must come before `findPath`, as it overwrites `_polygons`.
  const auto end = FindNearest(to, WidestSearchRadius, areaMask, start->polygon);
  if (!end) return std::nullopt;
  const dtQueryFilter filter = MakeFilter(areaMask);
  int count = 0;
  _query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter,
                  _polygons.data(), &count, GetPolygonCount());
  if (count == 0) return std::nullopt;
  return Way{*start, *end, std::span(_polygons).first(count)};
}

std::span<const Vec3> WalkableMesh::FindCorners(const Way& way) {
  int count = 0;
  _query.findStraightPath(&way.start.position.x, &way.end.position.x, way.polygons.data(),
                          static_cast<int>(way.polygons.size()), &_corners.front().x, nullptr,
                          nullptr, &count, static_cast<int>(_corners.size()));
  return std::span(_corners).first(count);
}

// Adds up the cross products of a fan of triangles around corner 0. Each is as long as twice its
// triangle's area, so slivers hardly sway the result.
Vec3 WalkableMesh::GetNormal(dtPolyRef polygon) const {
  const dtPoly& outline = GetPolygon(polygon);
  const auto corner = [&](int index) {
    const float* point = &_tile->verts[std::size_t{outline.verts[index]} * 3];
    return Vec3(point[0], point[1], point[2]);
  };
  Vec3 sum;
  for (int i = 2; i < outline.vertCount; ++i) {
    sum += cross(corner(i - 1) - corner(0), corner(i) - corner(0));
  }
  return Normalized(sum);
}

// Floods outward from each polygon not yet reached and numbers the island after that seed. If 0
// and 1 touch and 2 stands apart, the result is 0, 0, 2. Polygons outside the mask keep -1.
const std::vector<int>& WalkableMesh::GetIslands(int areaMask) {
  constexpr int Unvisited = -1;
  // An empty list means not worked out yet. Map entries stay put, so references handed out survive
  // the adding of other masks.
  std::vector<int>& islands = _islandsByMask[areaMask];
  if (!islands.empty()) return islands;
  islands.assign(GetPolygonCount(), Unvisited);
  std::vector<int> open;
  for (int seed = 0; seed < GetPolygonCount(); ++seed) {
    open.push_back(seed);
    while (!open.empty()) {
      const int index = open.back();
      open.pop_back();
      const dtPoly& polygon = _tile->polys[index];
      // A polygon can be pushed by several neighbours, so whether it was visited is checked here,
      // when it is taken out.
      if (islands[index] != Unvisited || (polygon.flags & areaMask) == 0) continue;
      islands[index] = seed;
      // Neighbours are counted from 1; 0 is a wall.
      for (const int neighbour : std::span(polygon.neis, polygon.vertCount)) {
        if (neighbour != 0) open.push_back(neighbour - 1);
      }
    }
  }
  return islands;
}

}  // namespace Runtime
