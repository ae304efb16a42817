/*
 * Turns two axis values into a move, and in some cases a turn, of the object for the current
 * frame. `Steer` picks the handler by mode, and both handlers scale by the frame time, so the pace
 * doesn't depend on the frame rate. The joystick variant only supplies the axis values and goes
 * through the same `Steer`, so a sideways drag outranks the joystick too in `Horizontal` mode.
 */
#include "hypercasual/helpers/KhcSteerController.h"

#include "foundation/utils/KovInputUtil.h"
#include "runtime/canvas/controls/Joystick.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Time.h"
#include "runtime/scene/Find.h"

namespace Kovenza::HyperCasual::Engine::Helpers {

namespace Axis = Runtime::Axis;
using Runtime::Vec3;

void KhcSteerController::Describe(Runtime::TypeBuilder<KhcSteerController>& type) {
  type.Field("SteerMode", &KhcSteerController::SteerMode)
      .Field("CurrentSpeed", &KhcSteerController::CurrentSpeed)
      .Field("IsRotatable", &KhcSteerController::IsRotatable)
      .Field("RotateSpeed", &KhcSteerController::RotateSpeed);
}

void KhcSteerController::Steer(float horizontalAxisValue, float verticalAxisValue) {
  if (SteerMode == KhcSteerMode::Horizontal) {
    const float drag = Kovenza::Engine::Utils::KovInputUtil::GetCrossPlatformHorizontalAxis();
    OnSteerHorizontal(drag != 0 ? drag : horizontalAxisValue);
  } else if (SteerMode == KhcSteerMode::AllDirections) {
    OnSteerAllDirections(horizontalAxisValue, verticalAxisValue);
  }
}

void KhcSteerController::OnSteerAllDirections(float horizontalAxisValue, float verticalAxisValue) {
  Runtime::Transform& transform = GetTransform();
  // The direction keeps its length, so input scales the speed: a forward value of 0.5 at speed 4
  // moves 2 units per second.
  const Vec3 direction = Axis::Forward * verticalAxisValue + Axis::Right * horizontalAxisValue;
  if (IsRotatable) transform.LookAt(transform.GetPosition() + direction);
  // The direction is already in world axes. Applied in the object's own axes, it would be turned a
  // second time by the `LookAt` above.
  transform.Translate(direction * (Runtime::Time::GetDelta() * CurrentSpeed),
                      Runtime::Space::World);
}

void KhcSteerController::OnSteerHorizontal(float horizontalAxisValue) {
  const float seconds = Runtime::Time::GetDelta();
  Vec3 direction = Axis::Forward;
  if (IsRotatable) {
    // With a value of 1, a `RotateSpeed` of 90 and a frame of 0.02 seconds this turns by 1.8
    // degrees.
    GetTransform().Rotate(
        Runtime::AngleAxis(seconds * horizontalAxisValue * RotateSpeed, Axis::Up));
  } else {
    // Forward stays at full length whatever the input: a value of 0.5 at speed 4 gives 4 units
    // forward and 2 sideways per second.
    direction += Axis::Right * horizontalAxisValue;
  }
  GetTransform().Translate(direction * (seconds * CurrentSpeed));
}

void KhcJoystickSteerController::Describe(Runtime::TypeBuilder<KhcJoystickSteerController>& type) {
  type.Base<KhcSteerController>().Field("Joystick", &KhcJoystickSteerController::_joystick);
}

void KhcJoystickSteerController::Steer() {
  const Runtime::Joystick& joystick = *GetJoystick();
  Steer(joystick.GetHorizontal(), joystick.GetVertical());
}

Runtime::Ref<Runtime::Joystick> KhcJoystickSteerController::GetJoystick() {
  return Runtime::FindOnce(_joystick, [] { return Runtime::FindFirst<Runtime::Joystick>(); });
}

}  // namespace Kovenza::HyperCasual::Engine::Helpers
