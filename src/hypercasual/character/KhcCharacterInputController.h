#pragma once

#include "hypercasual/character/KhcCharacterInterfaces.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Joystick;
}

namespace Kovenza::HyperCasual::Engine::Character {

/// Reads the on-screen joystick. Setting an axis only overwrites the value last read.
class KhcCharacterInputController : public Runtime::Component,
                                    public virtual IKhcCharacterInputController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterInputController>& type);

  float GetHorizontalAxisValue() override;
  void SetHorizontalAxisValue(float value) override { _lastValue.x = value; }
  float GetVerticalAxisValue() override;
  void SetVerticalAxisValue(float value) override { _lastValue.y = value; }

  /// The one that was set, else the first in the open scenes.
  virtual Runtime::Ref<Runtime::Joystick> GetJoystick();
  virtual void SetJoystick(Runtime::Ref<Runtime::Joystick> joystick) { _joystick = joystick; }

 protected:
  Runtime::Vec2 _lastValue;

 private:
  Runtime::Ref<Runtime::Joystick> _joystick;
};

}  // namespace Kovenza::HyperCasual::Engine::Character
