/*
 * Converts input and settings into one frame's step of a character. Move() picks the axes by steer
 * mode and ends in the two-value overload, which checks for death, sets the animation speed and
 * then moves the object.
 */
#include "hypercasual/character/KhcCharacterMovementController.h"

#include "runtime/core/Time.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::HyperCasual::Engine::Character {

void KhcCharacterMovementController::Describe(
    Runtime::TypeBuilder<KhcCharacterMovementController>& type) {
  type.Base<KhcCharacterPartsUser>().Field("Settings", &KhcCharacterMovementController::_settings);
}

void KhcCharacterMovementController::Move() {
  const KhcSteerMode mode = GetSettings()->SteerMode;
  // Returns before input is read or the animator is told, so the animation speed stays as it was.
  if (mode == KhcSteerMode::Vertical) return;
  const float horizontal = GetInputController()->GetHorizontalAxisValue();
  if (mode == KhcSteerMode::Horizontal) {
    Move(horizontal);
  } else {
    Move(horizontal, GetInputController()->GetVerticalAxisValue());
  }
}

void KhcCharacterMovementController::Move(float horizontalAxisValue, float verticalAxisValue) {
  if (GetAnimationController()->IsDeath()) return;
  const Settings& settings = *GetSettings();
  GetAnimationController()->Move(settings.AnimationSpeed);

  const float seconds = Runtime::Time::GetDelta();
  // A 0 counts as no throttle given, which is how horizontal steering gets full speed. At Speed 7
  // and a frame of 0.02 seconds, 0 gives a step of 0.14 units, 0.5 gives 0.07, and -1 gives 0.14
  // backwards.
  const float throttle = verticalAxisValue == 0 ? 1 : verticalAxisValue;
  GetTransform().Translate(Runtime::Axis::Forward * (throttle * settings.Speed * seconds));
  // At 100 degrees per second, half input over 0.02 seconds turns it by 1 degree.
  GetTransform().Rotate(Runtime::AngleAxis(settings.RotationSpeed * horizontalAxisValue * seconds,
                                           Runtime::Axis::Up));
}

}  // namespace Kovenza::HyperCasual::Engine::Character
