/*
 * Walks someone along a found way by means of a Detour path corridor. The constructor copies the
 * way into the corridor, and each move ends in a survey that works out the next corner and the
 * length left. `Advance` steers by these two, so a move without a survey would head for an old
 * corner.
 */
#include "runtime/navigation/Route.h"

#include <utility>

namespace Runtime {
namespace {

/// A corner this near counts as passed.
constexpr float CornerReach = 0.002f;
constexpr int MaxCornersPerAdvance = 16;
/// Straying adds polygons to the corridor.
constexpr int SparePolygons = 64;

Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

Route::Route(WalkableMesh& mesh, const WalkableMesh::Way& way, int areaMask)
    : _mesh(mesh), _filter(WalkableMesh::MakeFilter(areaMask)) {
  const int count = static_cast<int>(way.polygons.size());
  _corridor.init(count + SparePolygons);
  _corridor.reset(way.start.polygon, &way.start.position.x);
  _corridor.setCorridor(&way.end.position.x, way.polygons.data(), count);
  Survey();
}

Vec3 Route::GetPosition() const { return ToVec3(_corridor.getPos()); }

void Route::Advance(float length, float dodge) {
  for (int corner = 0; corner < MaxCornersPerAdvance && _length > 0; ++corner) {
    const Vec3 position = GetPosition();
    const float leg = distance(position, _nextCorner);
    // A length of 5 on a leg of 3 goes to the corner and takes 2 on to the next leg.
    if (length < leg) {
      const Vec3 right = cross(Axis::Up, GetHeading());
      // Normalizing the sum keeps the step at `length`: on level ground, a dodge of 1 gives 0.71
      // forward and 0.71 right for each unit.
      return MoveTo(position + normalize((_nextCorner - position) / leg + right * dodge) * length);
    }
    length -= leg;
    MoveTo(_nextCorner);
  }
}

void Route::MoveTo(Vec3 point) {
  _corridor.movePosition(&point.x, &_mesh.GetQuery(), &_filter);
  Survey();
}

void Route::Survey() {
  Vec3 from = GetPosition();
  const WalkableMesh::Way way{
      {_corridor.getFirstPoly(), from},
      {_corridor.getLastPoly(), ToVec3(_corridor.getTarget())},
      {_corridor.getPath(), _corridor.getPath() + _corridor.getPathCount()}};
  std::span<const Vec3> corners = _mesh.FindCorners(way);
  while (!corners.empty() && length(Flattened(corners.front() - from)) < CornerReach) {
    corners = corners.subspan(1);
  }
  _nextCorner = corners.empty() ? from : corners.front();
  _length = 0;
  for (const Vec3& corner : corners) _length += distance(std::exchange(from, corner), corner);

  // The search goes by the middles of edges, and may pick a detour where the way is in plain sight.
  if (corners.size() > 1) {
    // The loop above has moved `from` on to the last corner, so the position is read again.
    _corridor.optimizePathVisibility(&corners[1].x, distance(GetPosition(), corners[1]),
                                     &_mesh.GetQuery(), &_filter);
  }
}

}  // namespace Runtime
