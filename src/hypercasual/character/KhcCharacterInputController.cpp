/*
 * Reads the joystick's two axes on request and keeps the last reading of each for subclasses.
 */
#include "hypercasual/character/KhcCharacterInputController.h"

#include "runtime/canvas/controls/Joystick.h"
#include "runtime/core/FindOnce.h"
#include "runtime/scene/Find.h"

namespace Kovenza::HyperCasual::Engine::Character {

void KhcCharacterInputController::Describe(
    Runtime::TypeBuilder<KhcCharacterInputController>& type) {
  type.Field("Joystick", &KhcCharacterInputController::_joystick);
}

float KhcCharacterInputController::GetHorizontalAxisValue() {
  // Every read asks the joystick anew and replaces the stored value, including one set from
  // outside.
  _lastValue.x = GetJoystick()->GetHorizontal();
  return _lastValue.x;
}

float KhcCharacterInputController::GetVerticalAxisValue() {
  _lastValue.y = GetJoystick()->GetVertical();
  return _lastValue.y;
}

Runtime::Ref<Runtime::Joystick> KhcCharacterInputController::GetJoystick() {
  // The search covers the open scenes, not the character's children, so the joystick can belong to
  // a separate canvas.
  return Runtime::FindOnce(_joystick, [] { return Runtime::FindFirst<Runtime::Joystick>(); });
}

}  // namespace Kovenza::HyperCasual::Engine::Character
