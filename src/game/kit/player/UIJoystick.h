#pragma once

#include "game/kit/player/InputChannelSO.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasGroup;
}

namespace Stackyard {

/// A joystick that appears wherever the screen is touched, and reports through its channel.
class UIJoystick : public Runtime::Component {
 public:
  /// The longest hold, in seconds, that still counts as a tap.
  static constexpr float TAP_THRESHOLD = 0.2f;

  static void Describe(Runtime::TypeBuilder<UIJoystick>& type);

  /// From where the pointer is now. Each axis runs from -1 to 1.
  Runtime::Vec2 GetJoystickValue();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Press();
  void Hold();
  void Release();
  /// Of the pointer from the centre, within range and along the enabled axes.
  Runtime::Vec2 GetOffset() const;
  void MoveCenter(Runtime::Vec2 position);

  /// The base; its first child is the knob.
  Runtime::Ref<Runtime::CanvasGroup> _background;
  Runtime::Ref<DataAssets::Channels::InputChannelSO> _inputChannelSO;
  float _pressedOpacity = 0.5f;
  float _maxRange = 50;  ///< Screen pixels at which an axis reaches 1.
  bool _horizontalAxisEnabled = true;
  bool _verticalAxisEnabled = true;
  bool _isCenterDynamic = false;  ///< The base follows the finger.

  Runtime::Ref<Runtime::Transform> _knobTransform;
  Runtime::Vec2 _joystickValue;
  Runtime::Vec2 _neutralPosition;
  float _initialOpacity = 0;
  float _touchTime = 0;  ///< Seconds.
};

}  // namespace Stackyard
