#pragma once

#include <optional>

#include "runtime/scene/Component.h"

namespace Kovenza::HyperCasual::Engine::Helpers {

/// Turns its object as the pointer is dragged, within limits about x and y.
class KhcClampedObjectRotationWithTouchAndMouse : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcClampedObjectRotationWithTouchAndMouse>& type);

  /// Limits an Euler angle to a range given around 0: with -30 to 30, 300 becomes 330.
  static float ClampAngle(float angle, float from, float to);

 protected:
  void OnFrame() override;

 private:
  /// Degrees per second for each pixel dragged in a frame, along the screen's x and y.
  float _sensitivityX = 5;
  float _sensitivityY = 5;
  float _minX = 0;
  float _maxX = 0;
  float _minY = 0;
  float _maxY = 0;
  /// Empty until it has seen the pointer down.
  std::optional<Runtime::Vec2> _lastPos;
};

}  // namespace Kovenza::HyperCasual::Engine::Helpers
