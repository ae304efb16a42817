#pragma once

#include <span>
#include <vector>

#include "runtime/canvas/CanvasRect.h"

namespace Runtime {

/// Canvas units.
struct Padding {
  static void Describe(TypeBuilder<Padding>& type);

  int left = 0, right = 0, top = 0, bottom = 0;
};

enum class LayoutAxis { Horizontal, Vertical };

/// The base of components that place and size the children of their rectangle. While the group is
/// enabled, its four steps run at the end of every frame.
class LayoutGroup : public Component {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  void Rebuild();

  Padding padding;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // In the order they run.
  /// Gathers `GetChildRects`, so an override calls it first.
  virtual void CalculateLayoutInputHorizontal();
  virtual void SetLayoutHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutVertical() = 0;

  CanvasRect& GetOwnRect() const { return *GetComponent<CanvasRect>(); }
  /// Of the active children, in order.
  std::span<const Ref<CanvasRect>> GetChildRects() const { return _childRects; }
  /// `inset` is from the group's left or top edge to the child's.
  void SetChildAlongAxis(CanvasRect& child, LayoutAxis axis, float inset, float size) const;

 private:
  std::vector<Ref<CanvasRect>> _childRects;
};

}  // namespace Runtime
