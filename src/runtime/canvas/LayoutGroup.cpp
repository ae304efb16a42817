/*
 * Rebuilds in four steps, with the horizontal axis finished before the vertical one starts, so
 * that heights can depend on widths already set. The first step gathers the active children that
 * have a canvas rectangle. `SetChildAlongAxis` then changes a child on one axis and leaves its
 * size and position on the other as they were.
 */
#include "runtime/canvas/LayoutGroup.h"

#include "runtime/canvas/CanvasSystem.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

void Padding::Describe(TypeBuilder<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding);
}

void LayoutGroup::Rebuild() {
  CalculateLayoutInputHorizontal();
  SetLayoutHorizontal();
  CalculateLayoutInputVertical();
  SetLayoutVertical();
}

void LayoutGroup::OnEnable() { CanvasSystem::Current().Add(*this); }
void LayoutGroup::OnDisable() { CanvasSystem::Current().Remove(*this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _childRects.clear();
  for (const Transform* child : GetTransform().GetChildren()) {
    if (!child->GetSceneObject().IsActive()) continue;
    if (const auto rect = child->GetComponent<CanvasRect>()) _childRects.push_back(rect);
  }
}

void LayoutGroup::SetChildAlongAxis(CanvasRect& child, LayoutAxis axis, float inset,
                                    float size) const {
  const Rect area = GetOwnRect().GetRect();
  Vec2 childSize = child.GetSize();
  Vec3 position = child.GetTransform().GetLocalPosition();
  if (axis == LayoutAxis::Horizontal) {
    childSize.x = size;
    position.x = area.x + inset + size * child.GetPivot().x;
  } else {
    childSize.y = size;
    // The inset counts down from the top while y grows upwards: for an area with y -50 and height
    // 100, inset 10, size 20 and pivot 0.5 give 50 - 10 - 10 = 30.
    position.y = area.y + area.height - inset - size * (1 - child.GetPivot().y);
  }
  child.SetSize(childSize);
  child.GetTransform().SetLocalPosition(position);
}

}  // namespace Runtime
