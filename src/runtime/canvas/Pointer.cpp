/*
 * Finds the element under a screen point by visiting the canvas elements and keeping the last one
 * that qualifies, which is the topmost as long as the visit follows the drawing order. The other
 * questions are answered by running that search at a touch or at the pointer.
 */
#include "runtime/canvas/Pointer.h"

#include <algorithm>

#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/CanvasSystem.h"
#include "runtime/canvas/Graphic.h"
#include "runtime/canvas/controls/Control.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime::Pointer {
namespace {

bool StopsTouches(const CanvasRect& rect) {
  // Being enabled is enough: a control that is not interactable still stops the touch from
  // reaching what lies behind it.
  const Ref<Control> control = rect.GetComponent<Control>();
  if (control && control->IsEnabled()) return true;
  return std::ranges::any_of(rect.GetComponents<Graphic>(), [](const Ref<Graphic>& graphic) {
    return graphic->IsEnabled() && graphic->isRaycastTarget;
  });
}

}  // namespace

Ref<SceneObject> FindElementAt(Vec2 screenPoint) {
  Ref<SceneObject> topmost;
  CanvasSystem::Current().VisitElements([&](const CanvasRect& rect, const ElementState& state) {
    if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint))) return;
    if (rect.Contains(screenPoint) && StopsTouches(rect)) topmost = rect.GetSceneObject();
  });
  return topmost;
}

bool IsTouchOverUi(int touchId) {
  return std::ranges::any_of(Input::GetTouches(), [&](const Touch& touch) {
    return touch.id == touchId && FindElementAt(touch.position);
  });
}

bool IsOverUi() { return bool(FindElementAt(Input::GetPointerPosition())); }

}  // namespace Runtime::Pointer
