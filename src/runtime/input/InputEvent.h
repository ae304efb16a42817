#pragma once

#include <cstdint>
#include <variant>

#include "runtime/core/Math.h"

namespace Runtime {

enum class MouseButton { Left, Right };

/// Letters and digits each run in order, so `Key::A + n` and `Key::Digit0 + n` are meaningful.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Left, Right, Up, Down, LeftShift, LeftControl, LeftAlt,
};
// clang-format on

enum class FingerAction { Down, Move, Up };

/// Positions in all events are screen pixels from the bottom left.
struct FingerEvent {
  std::int64_t finger = 0;  ///< Any number that tells this finger from the others that are down.
  FingerAction action = FingerAction::Down;
  Vec2 position;
};

struct MouseMoveEvent {
  Vec2 position;
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool isDown = false;
  Vec2 position;
};

struct KeyEvent {
  Key key = Key::None;
  bool isDown = false;
};

/// The application no longer gets input: touches are cancelled, buttons and keys let go.
struct FocusLostEvent {};

/// What a window, or a test, reports to the `InputSystem`.
using InputEvent =
    std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent, FocusLostEvent>;

}  // namespace Runtime
