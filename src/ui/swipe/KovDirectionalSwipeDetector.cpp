/*
 * Turns touch positions into OnSwipe events by measuring their distance from an anchor. OnFrame
 * sets the anchor when a touch begins and stores later positions for DetectSwipe, which does
 * nothing until one axis exceeds the minimum, then emits and moves the anchor to the finger.
 */
#include "ui/swipe/KovDirectionalSwipeDetector.h"

#include <cmath>

#include "runtime/input/Input.h"

namespace Kovenza::Engine::Input {

using Runtime::TouchPhase;

void KovSwipeDetector::Describe(Runtime::TypeBuilder<KovSwipeDetector>& type) {
  type.Field("detectSwipeOnlyAfterRelease", &KovSwipeDetector::_detectSwipeOnlyAfterRelease)
      .Field("minDistanceForSwipe", &KovSwipeDetector::_minDistanceForSwipe);
}

void KovSwipeDetector::OnFrame() {
  for (const Runtime::Touch& touch : Runtime::Input::GetTouches()) {
    if (touch.phase == TouchPhase::Began) {
      _fingerUpPosition = _fingerDownPosition = touch.position;
    } else if (touch.phase == TouchPhase::Ended ||
               (touch.phase == TouchPhase::Moved && !_detectSwipeOnlyAfterRelease)) {
      _fingerDownPosition = touch.position;
      DetectSwipe();
    }
  }
}

void KovSwipeDetector::DetectSwipe() {
  if (!IsSwipeAvailable()) return;
  using enum KovSwipeDirection;
  const Runtime::Vec2 movement = _fingerDownPosition - _fingerUpPosition;
  // With the default minimum of 20, a movement of (30, -10) passes on x and becomes Right. Equal
  // distances count as horizontal, since IsVerticalSwipe needs the vertical one to be greater.
  const KovSwipeDirection vertical = movement.y > 0 ? Up : Down;
  const KovSwipeDirection horizontal = movement.x > 0 ? Right : Left;
  OnSwipe.Emit({.Direction = IsVerticalSwipe() ? vertical : horizontal,
                .EndPosition = _fingerUpPosition,
                .StartPosition = _fingerDownPosition});
  // This comes after the emit, which needs the old anchor as its EndPosition. A movement too short
  // to count leaves the anchor alone, so slow movement adds up over frames.
  _fingerUpPosition = _fingerDownPosition;
}

bool KovSwipeDetector::IsSwipeAvailable() const {
  return VerticalMovementDistance() > _minDistanceForSwipe ||
         HorizontalMovementDistance() > _minDistanceForSwipe;
}

bool KovSwipeDetector::IsVerticalSwipe() const {
  return VerticalMovementDistance() > HorizontalMovementDistance();
}

float KovSwipeDetector::VerticalMovementDistance() const {
  return std::abs(_fingerDownPosition.y - _fingerUpPosition.y);
}

float KovSwipeDetector::HorizontalMovementDistance() const {
  return std::abs(_fingerDownPosition.x - _fingerUpPosition.x);
}

}  // namespace Kovenza::Engine::Input
