/*
 * Walks a stroke once and joins neighbouring segments into straight runs, each of which `AddBox`
 * appends to a shared geometry as eight vertices and twelve triangles. A run ends where the
 * direction has turned by 0.1 radians, about 6 degrees, from that of its first segment. The
 * finished mesh leaves through `OnMeshGenerated`.
 */
#include "gameplay/mesh/KovMeshGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "runtime/core/Random.h"
#include "runtime/graphics/Mesh.h"

namespace Kovenza::Engine::Drawing {
namespace {

using Runtime::Vec2;

constexpr float Thickness = 0.1f;
constexpr float ShortestSegment = 1e-5f;
constexpr float MaxBendRadians = 0.1f;
constexpr float BackDepth = 0.75f;
constexpr float MinFrontDepth = 0.95f;
constexpr float MaxFrontDepth = 1;
constexpr std::array BoxTriangles{4, 5, 6, 4, 6, 7, 2, 1, 0, 3, 2, 0, 6, 2, 3, 7, 6, 3,
                                  1, 5, 4, 0, 1, 4, 5, 1, 2, 6, 5, 2, 3, 0, 4, 3, 4, 7};

/// The direction from `p1` to `p2` in radians; none when they coincide.
std::optional<float> GetSlope(Vec2 p1, Vec2 p2) {
  // `std::atan2` gives 0 for coinciding points, which would pass for a segment to the right.
  if (distance(p1, p2) <= ShortestSegment) return std::nullopt;
  return std::atan2(p2.y - p1.y, p2.x - p1.x);
}

bool IsBend(float slope, float other) {
  // `std::remainder` wraps the difference into -pi to pi: slopes of 3.13 and -3.13 differ by 6.26,
  // but by only about 0.02 once wrapped, so this is no bend.
  return std::abs(std::remainder(slope - other, 2 * std::numbers::pi_v<float>)) >= MaxBendRadians;
}

/// The point one thickness to the left of `p1`, looking toward `p2`.
Vec2 GetNormal(Vec2 p1, Vec2 p2) {
  const Vec2 along = p2 - p1;
  if (length(along) <= ShortestSegment) return p1;
  return p1 + normalize(Vec2(-along.y, along.x)) * Thickness;
}

void AddBox(Runtime::Geometry& geometry, Vec2 start, Vec2 end) {
  const int first = static_cast<int>(geometry.vertices.size());
  const Vec2 left = GetNormal(start, end);
  // The box lies wholly to the left of the stroke: from (0, 0) to (2, 0) it has the corners (0,
  // 0), (0, 0.1), (2, 0.1) and (2, 0).
  const std::array outline{start, left, left + (end - start), end};
  Runtime::Random& random = Runtime::Random::Current();
  // `BoxTriangles` counts on this order: 0 to 3 are the front corners, each with a depth of its
  // own, and 4 to 7 the same corners at the back.
  for (const Vec2 corner : outline) {
    geometry.vertices.emplace_back(corner, random.Range(MinFrontDepth, MaxFrontDepth));
  }
  for (const Vec2 corner : outline) geometry.vertices.emplace_back(corner, BackDepth);
  // The table counts from 0 for every box, so `first` shifts it; the second box starts at 8.
  for (const int index : BoxTriangles) geometry.triangles.push_back(first + index);
}

}  // namespace

void KovMeshGenerator::Generate(std::span<const Vec2> points) const {
  if (points.size() < 2) throw Runtime::ArgumentError("A stroke needs at least two points");

  Runtime::Geometry geometry;
  Vec2 runStart = points.front();
  std::optional<float> runSlope;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::optional<float> slope = GetSlope(points[i - 1], points[i]);
    if (!runSlope) {
      runSlope = slope;
    } else if (slope && IsBend(*slope, *runSlope)) {
      AddBox(geometry, runStart, points[i - 1]);
      runStart = points[i - 1];
      runSlope = slope;
    }
  }
  // No bend closes the last run; for a straight stroke this is the only box.
  AddBox(geometry, runStart, points.back());

  OnMeshGenerated.Emit({.RightMostPoint = std::ranges::max(points, {}, &Vec2::x).x,
                        .Mesh = Runtime::Mesh::Create(std::move(geometry))});
}

}  // namespace Kovenza::Engine::Drawing
