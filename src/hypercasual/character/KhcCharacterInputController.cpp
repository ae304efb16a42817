#include "hypercasual/character/KhcCharacterInputController.h"

#include "runtime/canvas/controls/Joystick.h"
#include "runtime/scene/Find.h"

namespace Kovenza::HyperCasual::Engine::Character {

void KhcCharacterInputController::Describe(
    Runtime::TypeBuilder<KhcCharacterInputController>& type) {
  type.Field("Joystick", &KhcCharacterInputController::_joystick);
}

float KhcCharacterInputController::GetHorizontalAxisValue() {
  _lastValue.x = GetJoystick()->GetHorizontal();
  return _lastValue.x;
}

float KhcCharacterInputController::GetVerticalAxisValue() {
  _lastValue.y = GetJoystick()->GetVertical();
  return _lastValue.y;
}

Runtime::Ref<Runtime::Joystick> KhcCharacterInputController::GetJoystick() {
  if (!_joystick) _joystick = Runtime::FindFirst<Runtime::Joystick>();
  return _joystick;
}

}  // namespace Kovenza::HyperCasual::Engine::Character
