#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class Texture;

struct DrawVertex {
  Vec2 position;   ///< Screen pixels from the bottom left.
  Vec2 uv;         ///< (0, 0) is the bottom left of a picture.
  Color color;     ///< Not premultiplied.
  float edge = 0;  ///< For text, as in `GlyphQuad`.
};

/// A run of triangles that one draw call can take.
struct DrawBatch {
  /// Text samples the `GlyphAtlas`. The rest is its colour times `texture`, when there is one.
  bool isText = false;
  Ref<Texture> texture;
  std::optional<Rect> clip;  ///< Screen pixels.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

/// Everything on the canvases as plain triangles (three vertices each, of either winding), to be
/// alpha-blended over the scene in order. Shapes bring their own smooth edges.
struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;
};

/// Replaces the content of `list` with the canvases as they are now. It may add glyphs to the
/// atlas. Text is laid out only here, so a frame that is not drawn does not pay for it.
void DrawCanvases(DrawList& list);

}  // namespace Runtime
