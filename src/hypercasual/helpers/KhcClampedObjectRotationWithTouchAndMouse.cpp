/*
 * Turns an object by the pointer's movement between frames while the left button is held. Each
 * such frame measures the drag from the last position, applies it to the current Euler angles
 * within the limits and stores the pointer for the next frame.
 */
#include "hypercasual/helpers/KhcClampedObjectRotationWithTouchAndMouse.h"

#include <algorithm>

#include "runtime/core/Time.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::HyperCasual::Engine::Helpers {
namespace {

namespace Input = Runtime::Input;

constexpr float FullTurnDegrees = 360;

}  // namespace

void KhcClampedObjectRotationWithTouchAndMouse::Describe(
    Runtime::TypeBuilder<KhcClampedObjectRotationWithTouchAndMouse>& type) {
  using Self = KhcClampedObjectRotationWithTouchAndMouse;
  type.Field("sensitivityX", &Self::_sensitivityX)
      .Field("sensitivityY", &Self::_sensitivityY)
      .Field("minX", &Self::_minX)
      .Field("maxX", &Self::_maxX)
      .Field("minY", &Self::_minY)
      .Field("maxY", &Self::_maxY);
}

float KhcClampedObjectRotationWithTouchAndMouse::ClampAngle(float angle, float from, float to) {
  // Brings a negative angle to its positive equal: -10 becomes 350. Angles above 180 stand for the
  // negative side and are compared with from + 360, the others with the plain limits. With -30 to
  // 30, 350 stays and 50 becomes 30.
  if (angle < 0) angle += FullTurnDegrees;
  if (angle > FullTurnDegrees / 2) return std::max(angle, from + FullTurnDegrees);
  return angle < from ? from : std::min(angle, to);
}

void KhcClampedObjectRotationWithTouchAndMouse::OnFrame() {
  if (!Input::IsHeld(Runtime::MouseButton::Left)) return;
  const Runtime::Vec2 pointer = Input::GetPointerPosition();
  // A new press starts from the current pointer, so its first drag is 0. Without this, the object
  // would jump by the distance between the last release and the press.
  if (!_lastPos || Input::WasPressed(Runtime::MouseButton::Left)) _lastPos = pointer;

  const Runtime::Vec2 drag = (pointer - *_lastPos) * Runtime::Time::GetDelta();
  const Runtime::Vec3 angles = GetTransform().GetEulerAngles();
  // At sensitivity 5, a drag of 100 pixels along x in a frame of 0.02 seconds adds 10 degrees
  // about y before the limits. A positive drag.y lowers the angle about x, and the roll is held at
  // 0.
  GetTransform().SetEulerAngles({ClampAngle(angles.x - _sensitivityY * drag.y, _minX, _maxX),
                                 ClampAngle(angles.y + _sensitivityX * drag.x, _minY, _maxY), 0});
  _lastPos = pointer;
}

}  // namespace Kovenza::HyperCasual::Engine::Helpers
