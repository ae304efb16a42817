#pragma once

#include "runtime/core/Signal.h"
#include "runtime/scene/Asset.h"

namespace Stackyard::DataAssets::Channels {

/// Carries the joystick's events to whoever listens, so that neither side knows the other.
class InputChannelSO : public Runtime::Asset {
 public:
  void OnJoystickUpdated(Runtime::Vec2 value) const { JoystickUpdate.Emit(value); }
  void OnPointerDown() const { PointerDown.Emit(); }
  void OnPointerUp() const { PointerUp.Emit(); }
  void OnTap() const { Tap.Emit(); }
  void OnSetActiveInput(bool isActive) const { SetActiveInput.Emit(isActive); }

  /// In every frame while the pointer is held, and with zero on release.
  Runtime::Signal<Runtime::Vec2> JoystickUpdate;
  Runtime::Signal<> PointerDown;
  Runtime::Signal<> PointerUp;
  Runtime::Signal<> Tap;
  /// Shows or hides the joystick.
  Runtime::Signal<bool> SetActiveInput;
  Runtime::Signal<> OnCarrying;
};

}  // namespace Stackyard::DataAssets::Channels
