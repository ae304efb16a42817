#pragma once

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Input {

enum class KovSwipeDirection { None, Up, Down, Left, Right };

/// Screen pixels. Mind the names: they count back from the finger.
struct KovSwipeData {
  KovSwipeDirection Direction = KovSwipeDirection::None;
  Runtime::Vec2 EndPosition;    ///< Where the swipe began.
  Runtime::Vec2 StartPosition;  ///< Where the finger was when the swipe was recognised.
};

/// Sorts finger movements into four directions. A long movement is a series of swipes, each from
/// where the last was recognised. All fingers share that one anchor.
class KovSwipeDetector : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovSwipeDetector>& type);

  Runtime::Signal<const KovSwipeData&> OnSwipe;

 protected:
  void OnFrame() override;

 private:
  void DetectSwipe();
  bool IsSwipeAvailable() const;
  bool IsVerticalSwipe() const;
  float VerticalMovementDistance() const;
  float HorizontalMovementDistance() const;

  bool _detectSwipeOnlyAfterRelease = false;
  float _minDistanceForSwipe = 20;    ///< Pixels, to be exceeded along one axis.
  Runtime::Vec2 _fingerDownPosition;  ///< The latest position examined.
  Runtime::Vec2 _fingerUpPosition;    ///< The anchor.
};

}  // namespace Kovenza::Engine::Input
