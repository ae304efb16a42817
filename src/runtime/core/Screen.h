#pragma once

#include "runtime/core/Context.h"
#include "runtime/core/Math.h"

namespace Runtime {

/// The drawing surface, in pixels counted from the bottom left. The host keeps it up to date.
struct Screen {
  static Screen& Current() { return Shared<Screen>(); }

  Vec2 GetSize() const { return {width, height}; }

  int width = 540;
  int height = 960;
};

}  // namespace Runtime
