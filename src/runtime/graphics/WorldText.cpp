/*
 * Lays out rich text as glyph quads and queues them for drawing, one layer at a time. The layout
 * is kept between frames and redone only when the text or style differs from the one last laid
 * out.
 */
#include "runtime/graphics/WorldText.h"

#include "runtime/graphics/DrawQueue.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// After the other blended things, so that text lies on top of a see-through sign.
constexpr int TextQueue = RenderQueue::Transparent + 100;

}  // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
  type.Base<Renderer>()
      .Field("text", &WorldText::text)
      .Field("style", &WorldText::style)
      .Field("facesCamera", &WorldText::facesCamera);
}

void WorldText::Draw(DrawQueue& queue) {
  if (text != _shownText || style != _shownStyle) LayOut();

  const Transform& transform = GetTransform();
  const Mat4 placement =
      facesCamera ? Compose(transform.GetPosition(), queue.eyeRotation, transform.GetScale())
                  : transform.GetMatrix();
  Surface surface = Surface::Flat(color, TextQueue);
  // The shared material lends only its colour and queue. Asking for the renderer's own would
  // create or copy one.
  if (const Ref<Material> material = GetSharedMaterial()) {
    surface.color = color * material->GetColor();
    surface.queue = material->GetRenderQueue();
  }
  for (const Layer& layer : _layers) {
    surface.textEdge = layer.edge;
    queue.Add(layer.glyphs, _bounds, placement, surface);
  }
}

void WorldText::LayOut() {
  _shownText = text;
  _shownStyle = style;
  _layers.clear();
  _bounds = {};
  for (const GlyphQuad& quad : LayOutText(text, style)) {
    // Compares with the last layer only, which keeps the glyphs in their drawing order: the edges
    // 1, 1, 2, 1 make three layers.
    if (_layers.empty() || _layers.back().edge != quad.edge) _layers.push_back({.edge = quad.edge});
    Geometry& glyphs = _layers.back().glyphs;
    const int first = static_cast<int>(glyphs.vertices.size());
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
      const Vec3 corner(quad.corners[i], 0);
      // Faces backward, towards a camera that looks along the object's forward direction.
      glyphs.AddVertex(corner, -Axis::Forward, quad.uvs[i]);
      glyphs.colors.push_back(quad.color);
      _bounds = Enclose(_bounds, {corner, corner});
    }
    glyphs.AddQuad(first, first + 1, first + 2, first + 3);
  }
}

}  // namespace Runtime
