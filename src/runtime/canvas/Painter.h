#pragma once

#include <array>
#include <span>

#include "runtime/canvas/DrawList.h"
#include "runtime/canvas/text/TextLayout.h"

namespace Runtime {

/// Adds one element's triangles to a draw list. It takes them in the element's local space.
class Painter {
 public:
  using Triangle = std::array<DrawVertex, 3>;

  /// The points `p` with `dot(p, normal) >= offset`.
  struct HalfPlane {
    Vec2 normal;
    float offset = 0;
  };

  Painter(DrawList& list, const Mat4& toScreen, Color tint, std::optional<Rect> clip)
      : _list(list), _toScreen(toScreen), _tint(tint), _clip(clip) {}

  /// The length of one screen pixel in local units.
  float GetPixelSize() const;

  /// Draws the parts of the triangles that lie in all of `cuts`.
  void DrawTriangles(std::span<const Triangle> triangles, const Ref<Texture>& texture,
                     std::initializer_list<HalfPlane> cuts = {});
  void DrawGlyphs(std::span<const GlyphQuad> quads);

 private:
  void BeginBatch(bool isText, const Ref<Texture>& texture);
  void AddTriangle(const Triangle& triangle, std::span<const HalfPlane> cuts);
  void AddVertex(DrawVertex vertex);

  DrawList& _list;
  Mat4 _toScreen;
  Color _tint;
  std::optional<Rect> _clip;
};

/// Channel by channel.
inline Color Tinted(Color color, Color tint) {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace Runtime
