/*
 * Turns an element's triangles and glyph quads into tinted vertices in screen space at the end of
 * a draw list. Both draw methods call `BeginBatch` first, because `AddVertex` counts each vertex
 * into the last batch. Cuts are made in local space, one per level of recursion, before the
 * transform.
 */
#include "runtime/canvas/Painter.h"

#include <algorithm>

namespace Runtime {
namespace {

/// Keeps the smooth edge of an element that is scaled to almost nothing from growing without end.
constexpr float MinPixelsPerUnit = 0.05f;

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
          Lerp(from.color, to.color, t)};
}

}  // namespace

float Painter::GetPixelSize() const {
  // The longer transformed axis tells how many pixels a unit covers: a scale of 2 gives 0.5, and
  // the floor caps the result at 1 / 0.05 = 20.
  return 1 / std::max({glm::length(Vec2(_toScreen[0])), glm::length(Vec2(_toScreen[1])),
                       MinPixelsPerUnit});
}

void Painter::DrawTriangles(std::span<const Triangle> triangles, const Ref<Texture>& texture,
                            std::initializer_list<HalfPlane> cuts) {
  BeginBatch(false, texture);
  for (const Triangle& triangle : triangles) AddTriangle(triangle, cuts);
}

void Painter::DrawGlyphs(std::span<const GlyphQuad> quads) {
  if (quads.empty()) return;
  BeginBatch(true, nullptr);
  for (const GlyphQuad& quad : quads) {
    for (const int i : {0, 1, 2, 0, 2, 3}) {
      AddVertex({quad.corners[i], quad.uvs[i], quad.color, quad.edge});
    }
  }
}

void Painter::BeginBatch(bool isText, const Ref<Texture>& texture) {
  if (!_list.batches.empty()) {
    // Only the last batch may grow; joining an earlier one would change the order of drawing.
    const DrawBatch& last = _list.batches.back();
    if (last.isText == isText && last.texture.IsSameAs(texture) && last.clip == _clip) return;
  }
  _list.batches.push_back({isText, texture, _clip, std::uint32_t(_list.vertices.size())});
}

void Painter::AddTriangle(const Triangle& triangle, std::span<const HalfPlane> cuts) {
  if (cuts.empty()) {
    for (const DrawVertex& vertex : triangle) AddVertex(vertex);
    return;
  }
  const auto depth = [&cut = cuts.front()](const DrawVertex& vertex) {
    return glm::dot(vertex.position, cut.normal) - cut.offset;
  };
  // One straight cut leaves a triangle with at most four corners.
  std::array<DrawVertex, 4> kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    const DrawVertex& from = triangle[i];
    const DrawVertex& to = triangle[(i + 1) % triangle.size()];
    if (depth(from) >= 0) kept[count++] = from;
    if ((depth(from) >= 0) != (depth(to) >= 0)) {
      // The ends lie on different sides, so the divisor is not 0: depths 3 and -1 put the new
      // corner 3/4 of the way along.
      kept[count++] = Between(from, to, depth(from) / (depth(from) - depth(to)));
    }
  }
  // Splits what is left into a fan around its first corner; with fewer than three corners nothing
  // is drawn.
  for (std::size_t i = 2; i < count; ++i) {
    AddTriangle({kept[0], kept[i - 1], kept[i]}, cuts.subspan(1));
  }
}

void Painter::AddVertex(DrawVertex vertex) {
  vertex.position = Vec2(_toScreen * Vec4(vertex.position, 0, 1));
  vertex.color = Tinted(vertex.color, _tint);
  _list.vertices.push_back(vertex);
  ++_list.batches.back().vertexCount;
}

}  // namespace Runtime
