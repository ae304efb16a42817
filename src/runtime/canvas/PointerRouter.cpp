/*
 * Keeps a grip for each touch id and turns the touch's phases into calls on the control it holds:
 * a press, drags, a release and perhaps a click. `_isPressed` on the control is shared by all
 * grips and keeps a second finger from pressing it, so `Press` and `Release` must stay paired.
 */
#include "runtime/canvas/PointerRouter.h"

#include <utility>

#include "runtime/canvas/Pointer.h"
#include "runtime/canvas/controls/Control.h"
#include "runtime/core/Screen.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

/// How far a finger travels before it counts as dragging, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

Ref<Control> FindControlAt(Vec2 screenPoint) {
  const Ref<SceneObject> element = Pointer::FindElementAt(screenPoint);
  return element ? element->GetComponentInParents<Control>() : nullptr;
}

}  // namespace

void PointerRouter::RouteTouches() {
  for (const Touch& touch : Input::GetTouches()) {
    RunGuarded(nullptr, [&] { Route(_grips[touch.id], touch); });
  }
}

void PointerRouter::Route(Grip& grip, const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    grip = {.origin = FindControlAt(touch.position), .start = touch.position};
    Press(grip, grip.origin, touch);
    return;
  }
  // A control that stops accepting input in mid-touch is released here, and it gets no click when
  // the finger lifts.
  if (grip.pressed && !grip.pressed->AcceptsInput()) Release(grip);

  // On a screen 1000 pixels high, the finger has to travel more than 12.
  const float thresholdPixels = DragThreshold * Screen::Current().height;
  if (grip.origin && glm::distance(touch.position, grip.start) > thresholdPixels) {
    HandOverToDraggable(grip, touch);
  }
  if (grip.pressed) grip.pressed->OnDrag(touch);
  if (!touch.IsOver()) return;

  const Ref<Control> control = Release(grip);
  // The release comes first, so `OnClick` runs on a control that is no longer pressed. A touch
  // that is over in another phase than `Ended` does not click.
  if (control && touch.phase == TouchPhase::Ended && FindControlAt(touch.position) == control) {
    control->OnClick();
  }
}

void PointerRouter::Press(Grip& grip, const Ref<Control>& control, const Touch& touch) {
  if (!control || control->_isPressed || !control->AcceptsInput()) return;
  grip.pressed = control;
  control->_isPressed = true;
  control->OnPress(touch);
}

Ref<Control> PointerRouter::Release(Grip& grip) {
  Ref<Control> control = std::exchange(grip.pressed, nullptr);
  if (control) {
    control->_isPressed = false;
    control->OnRelease();
  }
  return control;
}

void PointerRouter::HandOverToDraggable(Grip& grip, const Touch& touch) {
  // Emptying the origin makes this search run once per touch, whatever it finds.
  Ref<Control> control = std::exchange(grip.origin, nullptr);
  while (control && !control->IsDraggable()) {
    const Ref<Transform> parent = control->GetTransform().GetParent();
    control = parent ? parent->GetComponentInParents<Control>() : nullptr;
  }
  // Without another draggable control around it, the pressed control keeps the touch.
  if (!control || control == grip.pressed) return;
  Release(grip);
  Press(grip, control, touch);
}

}  // namespace Runtime
