#pragma once

#include <span>
#include <vector>

#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Renderer.h"

namespace Runtime {

/// A ribbon through points in world space, turned toward the camera.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  int GetPointCount() const { return static_cast<int>(points.size()); }
  /// New points are at the origin. A negative count is taken as 0.
  void SetPointCount(int count);
  /// Throws an `ArgumentError` for an index outside the line.
  void SetPoint(int index, Vec3 point);

  void Draw(DrawQueue& queue) override;

  std::vector<Vec3> points;
  float width = 0.1f;

 private:
  std::size_t CheckIndex(int index) const;

  Geometry _ribbon;
};

/// Adds a ribbon through `points` that faces `eye`.
void AddRibbon(Geometry& geometry, std::span<const Vec3> points, float width, Vec3 eye);

}  // namespace Runtime
