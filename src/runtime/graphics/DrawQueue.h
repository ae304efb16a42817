#pragma once

#include <optional>
#include <vector>

#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Material.h"

namespace Runtime {

enum class Blend { Opaque, Alpha, Additive };

/// How triangles are shaded: a material's properties, looked up.
struct Surface {
  /// Unlit, blended and visible from both sides.
  static Surface Flat(Color color = {}, int queue = RenderQueue::Transparent) {
    return {
        .color = color, .blend = Blend::Alpha, .queue = queue, .emission = 1, .isTwoSided = true};
  }

  Color color;
  Blend blend = Blend::Opaque;
  int queue = RenderQueue::Opaque;
  float emission = 0;
  float burnAmount = 0;
  Ref<Texture> texture;
  Vec2 textureScale{1, 1};
  /// Set for text, which samples the glyph atlas: the value at which its ink ends.
  std::optional<float> textEdge;
  bool isTwoSided = false;
  bool castsShadows = false;
};

struct PointLight {
  Vec3 position;
  float range = 0;
  Color color;
  float intensity = 1;
};

/// What the renderers want shown in one frame, in no particular order.
class DrawQueue {
 public:
  struct Item {
    const Geometry* geometry;
    Mat4 placement;
    Bounds bounds;  ///< World space.
    Surface surface;
  };

  /// `geometry`, which lies within `bounds`, has to stay as it is until the frame is built.
  void Add(const Geometry& geometry, const Bounds& bounds, const Mat4& placement, Surface surface) {
    if (geometry.triangles.empty() || surface.color.a <= 0) return;
    items.push_back({&geometry, placement, TransformBounds(bounds, placement), std::move(surface)});
  }
  /// For geometry that is in world space already.
  void Add(const Geometry& geometry, Surface surface) {
    Add(geometry, geometry.ComputeBounds(), Mat4(1), std::move(surface));
  }

  /// The camera's pose, for things that turn toward it.
  Vec3 eye;
  Quat eyeRotation;

  std::vector<Item> items;
  std::vector<PointLight> lights;
};

}  // namespace Runtime
