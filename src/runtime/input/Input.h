#pragma once

#include <span>

#include "runtime/input/InputEvent.h"

namespace Runtime {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen. Its first and its last phase each last exactly one frame.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int id = 0;  ///< The lowest number that was free when the touch began.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;           ///< Screen pixels.
  Vec2 deltaPosition;      ///< Pixels moved since the previous frame.
  float deltaSeconds = 0;  ///< Real time that movement took.
};

/// The state of the input devices in this frame.
///
/// The left mouse button and touch 0 are one thing, "the pointer": a click is a touch and the first
/// finger is a click, so code written for either works on both a phone and a desktop.
namespace Input {

/// In the order they began.
std::span<const Touch> GetTouches();

/// Where the mouse or touch 0 last was, in screen pixels.
Vec2 GetPointerPosition();

/// Held from the frame of the press up to, but not in, the frame of the release.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

bool IsHeld(Key key);
bool WasPressed(Key key);

}  // namespace Input
}  // namespace Runtime
