/*
 * Answers input queries by passing each one to the current `InputSystem`; nothing is stored here,
 * so the answers are as fresh as that system's state.
 */
#include "runtime/input/Input.h"

#include "runtime/input/InputSystem.h"

namespace Runtime::Input {
namespace {

template <class Control>
bool HasChangedTo(Control control, bool isHeld) {
  const InputSystem::Switch state = InputSystem::Current().GetSwitch(control);
  // Both tests are needed: a button held without a change is neither pressed nor released, and a
  // change alone does not tell which of the two happened.
  return state.hasChanged && state.isHeld == isHeld;
}

}  // namespace

std::span<const Touch> GetTouches() { return InputSystem::Current().GetTouches(); }
Vec2 GetPointerPosition() { return InputSystem::Current().GetPointerPosition(); }

bool IsHeld(MouseButton button) { return InputSystem::Current().GetSwitch(button).isHeld; }
bool WasPressed(MouseButton button) { return HasChangedTo(button, true); }
bool WasReleased(MouseButton button) { return HasChangedTo(button, false); }

bool IsHeld(Key key) { return InputSystem::Current().GetSwitch(key).isHeld; }
bool WasPressed(Key key) { return HasChangedTo(key, true); }

}  // namespace Runtime::Input
