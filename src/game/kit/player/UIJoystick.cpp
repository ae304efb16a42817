/*
 * Turns the pointer's state into press, hold and release steps in each frame and reports them
 * through the channel. A press sets the centre from which later offsets are measured; holding adds
 * up the touch time, which the release compares with the tap threshold and clears.
 */
#include "game/kit/player/UIJoystick.h"

#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/Time.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace Stackyard {

using namespace Runtime;

void UIJoystick::Describe(TypeBuilder<UIJoystick>& type) {
  type.Field("_background", &UIJoystick::_background)
      .Field("_inputChannelSO", &UIJoystick::_inputChannelSO);
  type.Field("_pressedOpacity", &UIJoystick::_pressedOpacity).Range(0, 1);
  type.Field("_maxRange", &UIJoystick::_maxRange).Range(10, 500);
  type.Field("_horizontalAxisEnabled", &UIJoystick::_horizontalAxisEnabled)
      .Field("_verticalAxisEnabled", &UIJoystick::_verticalAxisEnabled)
      .Field("_isCenterDynamic", &UIJoystick::_isCenterDynamic);
}

void UIJoystick::OnCreate() {
  _initialOpacity = _background->GetAlpha();
  _knobTransform = _background->GetTransform().GetChild(0);
  // Subscribed on creation, not on enabling: a subscription that ended when the object was hidden
  // could not show it again.
  _inputChannelSO->SetActiveInput.Subscribe(
      this, [this](bool isActive) { GetSceneObject().SetActive(isActive); });
}

void UIJoystick::OnFrame() {
  // These are separate checks in this order, so that a press sets the centre before Hold measures
  // from it in the same frame.
  if (Input::WasPressed(MouseButton::Left)) Press();
  if (Input::IsHeld(MouseButton::Left)) Hold();
  if (Input::WasReleased(MouseButton::Left)) Release();
}

Vec2 UIJoystick::GetJoystickValue() {
  _joystickValue = _maxRange > 0 ? glm::clamp(GetOffset() / _maxRange, -1.f, 1.f) : Vec2();
  return _joystickValue;
}

void UIJoystick::Press() {
  _inputChannelSO->OnPointerDown();
  MoveCenter(Input::GetPointerPosition());
  _background->SetAlpha(_pressedOpacity);
}

void UIJoystick::Hold() {
  _background->GetSceneObject().SetActive(true);
  const Vec2 value = GetJoystickValue();
  // Value and knob are taken before the centre moves; measured afterwards, a pointer within range
  // would give zero.
  const Vec2 knob = _neutralPosition + GetOffset();
  if (_isCenterDynamic) MoveCenter(knob);
  _knobTransform->SetPosition(Vec3(knob, 0));
  _touchTime += Time::GetDelta();
  if (_horizontalAxisEnabled || _verticalAxisEnabled) _inputChannelSO->OnJoystickUpdated(value);
}

void UIJoystick::Release() {
  _background->GetSceneObject().SetActive(false);
  _inputChannelSO->OnPointerUp();
  if (_touchTime <= TAP_THRESHOLD) _inputChannelSO->OnTap();
  _touchTime = 0;
  _knobTransform->SetPosition(Vec3(_neutralPosition, 0));
  _joystickValue = Vec2();
  // Sent whichever axes are enabled, so that listeners see the stick return to rest.
  _inputChannelSO->OnJoystickUpdated(_joystickValue);
  _background->SetAlpha(_initialOpacity);
}

Vec2 UIJoystick::GetOffset() const {
  // With a range of 50, a pointer at (60, 80) from the centre is pulled in to (30, 40). Disabled
  // axes are dropped only afterwards, so the horizontal alone still gives 30.
  const Vec2 offset = ClampLength(Input::GetPointerPosition() - _neutralPosition, _maxRange);
  return {_horizontalAxisEnabled ? offset.x : 0, _verticalAxisEnabled ? offset.y : 0};
}

void UIJoystick::MoveCenter(Vec2 position) {
  _neutralPosition = position;
  _background->GetTransform().SetPosition(Vec3(position, 0));
}

}  // namespace Stackyard
