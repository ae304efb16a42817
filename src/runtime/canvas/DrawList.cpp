/*
 * Rebuilds the list from the canvas elements, back to front, with a `Painter` for each visible one
 * that carries its transform, tint and clip.
 */
#include "runtime/canvas/DrawList.h"

#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/CanvasSystem.h"
#include "runtime/canvas/Graphic.h"
#include "runtime/canvas/Painter.h"
#include "runtime/scene/Transform.h"

namespace Runtime {

void DrawCanvases(DrawList& list) {
  list.vertices.clear();
  list.batches.clear();
  CanvasSystem::Current().VisitElements([&](const CanvasRect& rect, const ElementState& state) {
    const Transform& transform = rect.GetTransform();
    // Leaves out this element alone; the walk goes on to its children, which are tested in their
    // turn.
    if (state.tint.a <= 0 || transform.GetScale().x == 0 || transform.GetScale().y == 0) return;

    Painter painter(list, transform.GetMatrix(), state.tint, state.clip);
    for (const Ref<Graphic>& graphic : rect.GetComponents<Graphic>()) {
      if (!graphic->IsEnabled()) continue;
      RunGuarded(graphic.Get(), [&] { graphic->Paint(painter, rect.GetRect()); });
    }
  });
}

}  // namespace Runtime
