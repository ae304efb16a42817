/*
 * Once a frame, BeginFrame clears the change marks, ages the touches, then replays queued events
 * in order until an Apply returns false. That event and all behind it stay queued. `_touches` and
 * `_sources` are parallel, so both grow and shrink together. The mouse's left button acts as a
 * touch without a finger number, and whichever touch has id 0 drives the pointer and the left
 * button.
 */
#include "runtime/input/InputSystem.h"

#include <algorithm>

namespace Runtime {
namespace {

/// False when the switch has already changed in this frame.
bool Flip(InputSystem::Switch& state, bool isHeld) {
  // A repeated state counts as done, so a second key-down neither waits nor looks like a new
  // press.
  if (state.isHeld == isHeld) return true;
  if (state.hasChanged) return false;
  state = {.isHeld = isHeld, .hasChanged = true};
  return true;
}

}  // namespace

void InputSystem::BeginFrame(float unscaledDeltaSeconds) {
  for (Switch& button : _buttons) button.hasChanged = false;
  for (Switch& key : _keys) key.hasChanged = false;
  AgeTouches();

  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!_queue.empty() && std::visit(apply, _queue.front())) _queue.pop_front();
  for (Touch& touch : _touches) touch.deltaSeconds = unscaledDeltaSeconds;
}

void InputSystem::AgeTouches() {
  // Backwards, so that erasing shifts only entries already visited.
  for (std::ptrdiff_t i = std::ssize(_touches) - 1; i >= 0; --i) {
    if (_touches[i].IsOver()) {
      _touches.erase(_touches.begin() + i);
      _sources.erase(_sources.begin() + i);
    } else {
      _touches[i].phase = TouchPhase::Stationary;
      _touches[i].deltaPosition = {};
    }
  }
}

bool InputSystem::Apply(const FingerEvent& event) {
  if (event.action == FingerAction::Down) return BeginTouch(event.finger, event.position);
  const TouchPhase phase = event.action == FingerAction::Up ? TouchPhase::Ended : TouchPhase::Moved;
  return ContinueTouch(event.finger, event.position, phase);
}

bool InputSystem::Apply(const MouseMoveEvent& event) {
  // While any touch exists, the pointer is left to DrivePointer.
  if (_touches.empty()) _pointerPosition = event.position;
  return ContinueTouch(std::nullopt, event.position, TouchPhase::Moved);
}

bool InputSystem::Apply(const MouseButtonEvent& event) {
  if (event.button == MouseButton::Left) {
    return event.isDown ? BeginTouch(std::nullopt, event.position)
                        : ContinueTouch(std::nullopt, event.position, TouchPhase::Ended);
  }
  // If the move succeeds but the flip must wait, the whole event runs again next frame; the
  // repeated move then changes nothing.
  return Apply(MouseMoveEvent{event.position}) &&
         Flip(_buttons.at(std::size_t(event.button)), event.isDown);
}

bool InputSystem::Apply(const KeyEvent& event) {
  return event.key == Key::None || Flip(_keys.at(std::size_t(event.key)), event.isDown);
}

bool InputSystem::Apply(const FocusLostEvent&) {
  bool isDone = true;
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    // `&=` does not short-circuit: whatever can be released is released now, and the rerun next
    // frame passes over it.
    isDone &= ContinueTouch(_sources[i], _touches[i].position, TouchPhase::Cancelled);
  }
  for (Switch& button : _buttons) isDone &= Flip(button, false);
  for (Switch& key : _keys) isDone &= Flip(key, false);
  return isDone;
}

bool InputSystem::BeginTouch(Source source, Vec2 position) {
  // Waiting frees the ended touch's id, so that a quick second tap is the pointer again.
  if (std::ranges::any_of(_touches, &Touch::IsOver)) return false;
  // Keeps sources unique, which FindTouch relies on.
  if (FindTouch(source)) return true;

  // The lowest free id: with 0 and 2 taken, the new touch gets 1.
  int id = 0;
  while (std::ranges::count(_touches, id, &Touch::id) > 0) ++id;
  _sources.push_back(source);
  DrivePointer(_touches.emplace_back(Touch{.id = id, .position = position}));
  return true;
}

bool InputSystem::ContinueTouch(Source source, Vec2 position, TouchPhase phase) {
  Touch* touch = FindTouch(source);
  if (!touch || touch->IsOver()) return true;
  if (phase == TouchPhase::Moved && position == touch->position) return true;
  // Overwriting Began would hide the press, so the event waits.
  if (touch->phase == TouchPhase::Began) return false;

  touch->phase = phase;
  // Moves within a frame add up: from x = 0 to 3 to 5 gives 5.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  DrivePointer(*touch);
  return true;
}

Touch* InputSystem::FindTouch(Source source) {
  const auto found = std::ranges::find(_sources, source);
  return found == _sources.end() ? nullptr : &_touches[found - _sources.begin()];
}

void InputSystem::DrivePointer(const Touch& touch) {
  if (touch.id != 0) return;
  _pointerPosition = touch.position;
  // The result needs no check: touch 0 cannot both begin and end in one frame.
  Flip(_buttons[std::size_t(MouseButton::Left)], !touch.IsOver());
}

}  // namespace Runtime
