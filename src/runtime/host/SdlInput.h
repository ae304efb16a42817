#pragma once

#include <optional>

#include "runtime/input/InputEvent.h"

union SDL_Event;

namespace Runtime {

/// What an event of SDL means as input, if anything, in a window of this size. On a dense screen a
/// point is more than one pixel.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 sizePoints, Vec2 sizePixels);

}  // namespace Runtime
