#pragma once

#include <optional>
#include <vector>

#include "runtime/canvas/PointerRouter.h"
#include "runtime/core/Context.h"
#include "runtime/core/FunctionRef.h"
#include "runtime/core/Math.h"

namespace Runtime {

class Canvas;
class CanvasRect;
class LayoutGroup;

/// What the groups and controls around an element add up to.
struct ElementState {
  Color tint;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  ///< Screen pixels.
};

/// The canvases' part of the frame. Elements are visited only to draw them and when a touch begins
/// or ends, so a frame without either costs nothing however many there are.
class CanvasSystem {
 public:
  using Visitor = FunctionRef<void(CanvasRect&, const ElementState&)>;

  static CanvasSystem& Current() { return Shared<CanvasSystem>(); }

  /// After input: fits the canvases to the screen and hands the touches to the controls.
  void BeginFrame();
  /// After the late frame: runs the layout groups.
  void LayOut();

  /// Every active element, from back to front. `visit` must not change the hierarchy.
  void VisitElements(Visitor visit) const;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(LayoutGroup& group);
  void Remove(LayoutGroup& group);

 private:
  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<LayoutGroup>> _layoutGroups;
  PointerRouter _router;
  Vec2 _fittedScreenSize;
};

}  // namespace Runtime
