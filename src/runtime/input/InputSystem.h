#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/input/Input.h"

namespace Runtime {

/// Turns a queue of events into the per-frame state that `Input` shows.
class InputSystem {
 public:
  /// A button or a key.
  struct Switch {
    bool isHeld = false;
    bool hasChanged = false;  ///< In this frame.
  };

  static InputSystem& Current() { return Shared<InputSystem>(); }

  void Push(const InputEvent& event) { _queue.push_back(event); }

  /// Applies the queued events. One that would hide a press or a release of this same frame waits
  /// for the next, with all behind it, so even the shortest tap is seen.
  void BeginFrame(float unscaledDeltaSeconds);

  std::span<const Touch> GetTouches() const { return _touches; }
  Vec2 GetPointerPosition() const { return _pointerPosition; }
  Switch GetSwitch(MouseButton button) const { return _buttons.at(std::size_t(button)); }
  Switch GetSwitch(Key key) const { return _keys.at(std::size_t(key)); }

 private:
  /// The device's number for a finger; none for the mouse.
  using Source = std::optional<std::int64_t>;

  void AgeTouches();

  // Each returns false when the event has to wait for the next frame.
  bool Apply(const FingerEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const FocusLostEvent& event);
  bool BeginTouch(Source source, Vec2 position);
  bool ContinueTouch(Source source, Vec2 position, TouchPhase phase);

  Touch* FindTouch(Source source);
  void DrivePointer(const Touch& touch);

  std::deque<InputEvent> _queue;
  std::vector<Touch> _touches;
  std::vector<Source> _sources;  ///< One for each of `_touches`.
  std::array<Switch, std::size_t(MouseButton::Right) + 1> _buttons;
  std::array<Switch, std::size_t(Key::LeftAlt) + 1> _keys;
  Vec2 _pointerPosition;
};

}  // namespace Runtime
