/*
 * Measures one swipe from press to release, by touch or by mouse. Both Detect methods hand the
 * press to Begin, which keeps its position and time, and later positions to Report, which emits
 * the distance and duration since then. A press over the UI silences Report until a press
 * elsewhere clears the flag.
 */
#include "ui/swipe/KovSwipeDetector.h"

#include "runtime/canvas/Pointer.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/Camera.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"

namespace Kovenza::Engine {

void KovSwipeDetector::DetectTouchSwipe() {
  const auto touches = Runtime::Input::GetTouches();
  if (touches.empty()) return;
  const Runtime::Touch& touch = touches.front();
  if (touch.phase == Runtime::TouchPhase::Began) {
    Begin(touch.position, Runtime::Pointer::IsTouchOverUi(0));
  }
  if (touch.phase == Runtime::TouchPhase::Ended) Report(OnSwipe, touch.position);
}

void KovSwipeDetector::DetectMouseSwipe() {
  constexpr auto button = Runtime::MouseButton::Left;
  const Runtime::Vec2 position = Runtime::Input::GetPointerPosition();
  if (Runtime::Input::WasPressed(button)) Begin(position, Runtime::Pointer::IsOverUi());
  if (Runtime::Input::IsHeld(button)) Report(OnSwipeUpdate, position);
  if (Runtime::Input::WasReleased(button)) Report(OnSwipe, position);
}

bool KovSwipeDetector::IsHitSceneObjectOnPosition(Runtime::Vec2 position) const {
  const Runtime::Ref<Runtime::Camera> camera = Runtime::Camera::GetMain();
  const auto hit =
      Runtime::Physics::Raycast(camera->ScreenPointToRay(position), camera->farDistance);
  // Addresses are compared, so the ray must hit this very object; another collider in front of it
  // makes the answer false.
  return hit && &hit->collider->GetSceneObject() == &GetSceneObject();
}

void KovSwipeDetector::Begin(Runtime::Vec2 position, bool isOverUi) {
  _isTouchUI = isOverUi;
  if (_isTouchUI) return;
  _touchTimeStart = Runtime::Time::GetNow();
  _startPos = position;
  OnSwipeStarted.Emit(_startPos);
}

void KovSwipeDetector::Report(const Runtime::Signal<Runtime::Vec2, float>& signal,
                              Runtime::Vec2 position) const {
  if (_isTouchUI) return;
  // Start minus end: moving from (100, 50) to (140, 50) gives (-40, 0). The times are subtracted
  // as doubles and narrowed afterwards, which keeps short durations accurate when the clock is
  // large.
  signal.Emit(_startPos - position, static_cast<float>(Runtime::Time::GetNow() - _touchTimeStart));
}

}  // namespace Kovenza::Engine
