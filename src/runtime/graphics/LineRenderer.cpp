/*
 * Turns a list of world-space points into a flat strip that faces the viewer. Draw rebuilds the
 * strip on each call, because its shape depends on where the eye is. AddRibbon builds the geometry
 * and needs nothing from the class.
 */
#include "runtime/graphics/LineRenderer.h"

#include <algorithm>

#include "runtime/graphics/DrawQueue.h"

namespace Runtime {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>().Field("points", &LineRenderer::points).Field("width", &LineRenderer::width);
}

void LineRenderer::SetPointCount(int count) { points.resize(std::max(count, 0)); }

void LineRenderer::SetPoint(int index, Vec3 point) { points[CheckIndex(index)] = point; }

std::size_t LineRenderer::CheckIndex(int index) const {
  if (index < 0 || index >= GetPointCount()) {
    throw ArgumentError("A line of {} points has no point {}", points.size(), index);
  }
  return index;
}

void LineRenderer::Draw(DrawQueue& queue) {
  _ribbon.Clear();
  AddRibbon(_ribbon, points, width, queue.eye);
  queue.Add(_ribbon, GetSurface(GetSharedMaterial(), Surface::Flat()));
}

void AddRibbon(Geometry& geometry, std::span<const Vec3> points, float width, Vec3 eye) {
  // Corners are mitred, but a sharp one reaches no further than twice the width.
  constexpr float SharpestCosine = 0.5f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 point = points[i], toEye = Normalized(eye - point);
    const auto sideOf = [&](Vec3 along) { return Normalized(glm::cross(toEye, along)); };
    // An end point has one neighbour, so the missing side stays zero and the strip is cut square
    // there.
    const Vec3 before = i > 0 ? sideOf(point - points[i - 1]) : Vec3();
    const Vec3 after = i + 1 < points.size() ? sideOf(points[i + 1] - point) : Vec3();
    const Vec3 side = Normalized(before + after);
    // At a right-angled corner the cosine is about 0.71, so each edge moves out by 0.71 of the
    // width instead of 0.5, which keeps the strip evenly wide.
    const float cosine = std::max({glm::dot(side, before), glm::dot(side, after), SharpestCosine});
    const Vec3 reach = side * (width / 2 / cosine);

    const int left = geometry.AddVertex(point - reach, toEye, {i, 1});
    geometry.AddVertex(point + reach, toEye, {i, 0});
    // The previous pair sits at left - 2 and left - 1, so each point must add exactly two
    // vertices, in this order.
    if (i > 0) geometry.AddQuad(left - 2, left, left + 1, left - 1);
  }
}

}  // namespace Runtime
