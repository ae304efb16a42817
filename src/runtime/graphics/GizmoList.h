#pragma once

#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/graphics/Geometry.h"

namespace Runtime {

class DrawQueue;
struct DrawList;
class Camera;

/// What `Gizmos` was asked to draw since the last frame.
struct GizmoList {
  struct Line {
    Vec3 from, to;
    Color color;
  };
  struct Label {
    std::string text;
    Vec3 position;
    Color color;
    float sizePixels = 0;
    float pixelsDown = 0;
  };

  static GizmoList& Current() { return Shared<GizmoList>(); }

  /// Solids go into the scene; lines and labels lie on the screen, over everything.
  void Draw(const Camera& camera, DrawQueue& scene, DrawList& overlay) const;

  std::vector<Line> lines;
  std::vector<Label> labels;
  Geometry solids;
};

}  // namespace Runtime
