#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

/// The rectangle of a canvas element, in canvas units around its transform.
///
/// The transform alone says where the element is, and its world position is in screen pixels, so
/// code moves, scales and re-parents an element like any other object. The anchors give it its
/// first place, and from then on shift it by as much as they shift themselves.
class CanvasRect : public Component {
 public:
  static void Describe(TypeBuilder<CanvasRect>& type);

  /// In the transform's local space, where the pivot is the origin.
  Rect GetRect() const;
  Vec2 GetSize() const { return GetRect().GetSize(); }
  /// Keeps the pivot where it is.
  void SetSize(Vec2 size);
  /// From (0, 0), the bottom left corner, to (1, 1).
  Vec2 GetPivot() const { return _pivot; }

  /// The upright box around the rectangle, in screen pixels.
  Rect GetScreenBounds() const;
  /// A rectangle that is scaled to nothing contains nothing.
  bool Contains(Vec2 screenPoint) const;

 protected:
  void OnCreate() override { FollowAnchors(); }
  void OnStart() override { FollowAnchors(); }

 private:
  /// The nearest one above; objects without a rectangle pass their parent's on.
  Ref<CanvasRect> FindParentRect() const;
  /// The distance between the anchors.
  Vec2 GetStretch() const;
  void FollowAnchors();
  static void AnchorDescendants(const Transform& parent);

  Vec2 _anchorMin{0.5f};  ///< As a share of the parent's rectangle.
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _position;  ///< Of the pivot from the anchors, unless the transform was moved first.
  Vec2 _size;      ///< Added to the distance between the anchors.

  bool _isPlaced = false;
  Ref<CanvasRect> _anchoredTo;
  Vec2 _anchorPoint;
};

}  // namespace Runtime
