/*
 * Runs the canvases' share of a frame and walks their elements. `BeginFrame` and `LayOut` work on
 * the lists that `Add` and `Remove` maintain. `VisitElements` starts a walk at each canvas, where
 * `Enter` folds an object's group and control into a copy of the state from above, so siblings do
 * not affect each other.
 */
#include "runtime/canvas/CanvasSystem.h"

#include <algorithm>
#include <map>

#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/LayoutGroup.h"
#include "runtime/canvas/Painter.h"
#include "runtime/canvas/controls/Control.h"
#include "runtime/core/Screen.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

Rect Intersect(Rect a, Rect b) {
  const Vec2 min = glm::max(a.GetMin(), b.GetMin());
  const Vec2 max = glm::min(a.GetMin() + a.GetSize(), b.GetMin() + b.GetSize());
  // Without overlap the size would be negative: 0 to 10 and 20 to 30 give a width of 0 instead of
  // -10.
  return {min.x, min.y, std::max(max.x - min.x, 0.f), std::max(max.y - min.y, 0.f)};
}

/// `state` with what the components on `object` add to it.
ElementState Enter(const Transform& object, ElementState state) {
  if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
    // Nested groups at 0.5 each leave 0.25.
    state.tint.a *= group->GetAlpha();
    state.blocksRaycasts &= group->blocksRaycasts;
  }
  if (const auto control = object.GetComponent<Control>()) {
    state.tint = Tinted(state.tint, control->GetTint());
    if (const auto rect = control->ClipsChildren() ? object.GetComponent<CanvasRect>() : nullptr) {
      const Rect bounds = rect->GetScreenBounds();
      state.clip = Intersect(state.clip.value_or(bounds), bounds);
    }
  }
  return state;
}

// Collects from the root downwards. A nested canvas starts its own walk, and would otherwise miss
// the fading and clipping of the objects around it.
ElementState GetStateAbove(const Transform& object) {
  const Ref<Transform> parent = object.GetParent();
  return parent ? Enter(*parent, GetStateAbove(*parent)) : ElementState();
}

void VisitTree(const Transform& object, const ElementState& above, CanvasSystem::Visitor visit) {
  const ElementState state = Enter(object, above);
  // Before the children, so that they are drawn over it.
  if (const auto rect = object.GetComponent<CanvasRect>()) visit(*rect, state);
  for (const Transform* child : object.GetChildren()) {
    // A canvas inside another gets its own turn.
    if (child->GetSceneObject().IsActive() && !child->GetComponent<Canvas>()) {
      VisitTree(*child, state, visit);
    }
  }
}

}  // namespace

void CanvasSystem::BeginFrame() {
  if (const Vec2 size = Screen::Current().GetSize(); size != _fittedScreenSize) {
    _fittedScreenSize = size;
    for (const Ref<Canvas>& canvas : _canvases) canvas->FitToScreen();
  }
  // After the fitting, so that touches meet the rectangles at their new size.
  _router.RouteTouches();
}

void CanvasSystem::LayOut() {
  // A copy, since a group's own code may switch other groups on or off.
  for (const Ref<LayoutGroup>& group : std::vector(_layoutGroups)) {
    // A group in the copy may have been destroyed by one that ran before it.
    if (group) RunGuarded(group.Get(), [&] { group->Rebuild(); });
  }
}

void CanvasSystem::VisitElements(Visitor visit) const {
  // Sorts by key and keeps equal keys as inserted, which is the order of enabling.
  std::multimap<int, const Transform*> roots;
  for (const Ref<Canvas>& canvas : _canvases) {
    roots.emplace(canvas->sortingOrder, &canvas->GetTransform());
  }
  for (const auto& [order, root] : roots) VisitTree(*root, GetStateAbove(*root), visit);
}

void CanvasSystem::Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
void CanvasSystem::Add(LayoutGroup& group) { _layoutGroups.emplace_back(group); }
void CanvasSystem::Remove(LayoutGroup& group) { std::erase(_layoutGroups, &group); }

}  // namespace Runtime
