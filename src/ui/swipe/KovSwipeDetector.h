#pragma once

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine {

/// Reports where the first finger goes down and, when it lifts, how far it went and how long that
/// took. A touch that begins on a canvas element is ignored. For swipes by direction, see
/// `Input::KovSwipeDetector`.
class KovSwipeDetector : public Runtime::Component {
 public:
  /// With the position in screen pixels.
  Runtime::Signal<Runtime::Vec2> OnSwipeStarted;
  /// With the vector from the end back to the start, and the seconds of game time between them.
  Runtime::Signal<Runtime::Vec2, float> OnSwipe;
  /// The same in every frame of a swipe; only `DetectMouseSwipe` raises it.
  Runtime::Signal<Runtime::Vec2, float> OnSwipeUpdate;

 protected:
  void OnFrame() override { DetectTouchSwipe(); }

  void DetectTouchSwipe();
  /// For a subclass to run in place of `DetectTouchSwipe`.
  void DetectMouseSwipe();

  /// Whether this component's object is the first that the main camera sees at a screen position.
  bool IsHitSceneObjectOnPosition(Runtime::Vec2 position) const;

 private:
  void Begin(Runtime::Vec2 position, bool isOverUi);
  void Report(const Runtime::Signal<Runtime::Vec2, float>& signal, Runtime::Vec2 position) const;

  bool _isTouchUI = false;
  double _touchTimeStart = 0;
  Runtime::Vec2 _startPos;
};

}  // namespace Kovenza::Engine
