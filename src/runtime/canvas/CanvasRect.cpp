/*
 * Works out rectangles from their anchors and keeps elements in place relative to them. Sizes are
 * computed on request, through the parents, while positions are stored in the transforms and have
 * to be moved. `FollowAnchors` does so by comparing the anchor point with the one it recorded
 * last, which is why `SetSize` runs it on the descendants both before and after the change.
 */
#include "runtime/canvas/CanvasRect.h"

#include "runtime/scene/SceneObject.h"

namespace Runtime {

void CanvasRect::Describe(TypeBuilder<CanvasRect>& type) {
  type.Field("anchorMin", &CanvasRect::_anchorMin)
      .Field("anchorMax", &CanvasRect::_anchorMax)
      .Field("pivot", &CanvasRect::_pivot)
      .Field("position", &CanvasRect::_position)
      .Field("size", &CanvasRect::_size);
}

Rect CanvasRect::GetRect() const {
  const Vec2 size = _size + GetStretch();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void CanvasRect::SetSize(Vec2 size) {
  // `_size` holds only the part beyond the stretch: 500 in a parent of 540, with anchors at 0 and
  // 1, stores -40.
  const Vec2 added = size - GetStretch();
  if (added == _size) return;
  // First, for descendants that were re-parented since they last looked at their anchors.
  AnchorDescendants(GetTransform());
  _size = added;
  AnchorDescendants(GetTransform());
}

Rect CanvasRect::GetScreenBounds() const {
  const Rect rect = GetRect();
  const auto corner = [&](Vec2 share) {
    return Vec2(GetTransform().TransformPoint(Vec3(rect.GetMin() + rect.GetSize() * share, 0)));
  };
  // Under rotation any corner may be the outermost, so all four count.
  Vec2 min = corner({0, 0}), max = min;
  for (const Vec2& share : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    min = glm::min(min, corner(share));
    max = glm::max(max, corner(share));
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool CanvasRect::Contains(Vec2 screenPoint) const {
  const Transform& transform = GetTransform();
  if (transform.GetScale().x == 0 || transform.GetScale().y == 0) return false;
  const Vec3 point(screenPoint, transform.GetPosition().z);
  return GetRect().Contains(Vec2(transform.InverseTransformPoint(point)));
}

Ref<CanvasRect> CanvasRect::FindParentRect() const {
  const Ref<Transform> parent = GetTransform().GetParent();
  return parent ? parent->GetComponentInParents<CanvasRect>(Inactive::Include) : nullptr;
}

Vec2 CanvasRect::GetStretch() const {
  if (_anchorMin == _anchorMax) return {};
  const Ref<CanvasRect> parent = FindParentRect();
  return parent ? parent->GetSize() * (_anchorMax - _anchorMin) : Vec2();
}

void CanvasRect::FollowAnchors() {
  const Ref<CanvasRect> parent = FindParentRect();
  if (!parent) return;
  const Rect area = parent->GetRect();
  // With anchors at 0 and 1 and the pivot at 0.5, this is the middle of the parent.
  const Vec2 anchorPoint =
      area.GetMin() + area.GetSize() * glm::mix(_anchorMin, _anchorMax, _pivot);

  Transform& transform = GetTransform();
  const Vec3 position = transform.GetLocalPosition();
  // A position set before the first placing is kept, and `_position` is then ignored.
  if (!_isPlaced && position == Vec3()) {
    transform.SetLocalPosition(Vec3(anchorPoint + _position, 0));
  } else if (parent == _anchoredTo && anchorPoint != _anchorPoint) {
    transform.SetLocalPosition(position + Vec3(anchorPoint - _anchorPoint, 0));
  }
  // Recorded even when nothing moved, so that under a new parent the next shift counts from here.
  _isPlaced = true;
  _anchoredTo = parent;
  _anchorPoint = anchorPoint;
}

// Goes all the way down, since a stretched child changes size with its parent and so moves the
// anchors of its own children.
void CanvasRect::AnchorDescendants(const Transform& parent) {
  for (const Transform* child : parent.GetChildren()) {
    if (const auto rect = child->GetComponent<CanvasRect>()) rect->FollowAnchors();
    AnchorDescendants(*child);
  }
}

}  // namespace Runtime
