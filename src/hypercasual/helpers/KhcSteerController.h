#pragma once

#include "hypercasual/KhcSteerMode.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Joystick;
}

namespace Kovenza::HyperCasual::Engine::Helpers {

/// Moves its object by two axis values, in each frame in which a game calls `Steer`.
class KhcSteerController : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcSteerController>& type);

  /// In `Horizontal` mode a finger that is dragged sideways takes the place of the given value.
  virtual void Steer(float horizontalAxisValue, float verticalAxisValue);

  KhcSteerMode SteerMode = KhcSteerMode::AllDirections;
  float CurrentSpeed = 0;  ///< Units per second.
  bool IsRotatable = true;
  float RotateSpeed = 0;  ///< Degrees per second at full input, in `Horizontal` mode.

 protected:
  /// Along the world's right and forward, facing the way it goes if it may turn.
  virtual void OnSteerAllDirections(float horizontalAxisValue, float verticalAxisValue);
  /// Always forward, turning if it may and else sliding sideways.
  virtual void OnSteerHorizontal(float horizontalAxisValue);
};

class KhcJoystickSteerController : public KhcSteerController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcJoystickSteerController>& type);

  using KhcSteerController::Steer;
  /// By the joystick.
  virtual void Steer();

  /// The one that was set, else the first in the open scenes.
  virtual Runtime::Ref<Runtime::Joystick> GetJoystick();
  virtual void SetJoystick(Runtime::Ref<Runtime::Joystick> joystick) { _joystick = joystick; }

 private:
  Runtime::Ref<Runtime::Joystick> _joystick;
};

}  // namespace Kovenza::HyperCasual::Engine::Helpers
