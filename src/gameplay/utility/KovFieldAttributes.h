#pragma once

// Hints to an authoring tool, attached with `TypeBuilder::Annotate`. They change nothing in a game.

namespace Kovenza::Engine {

/// Shows a pair of numbers as a range between these limits.
struct KovMinMaxSliderAttribute {
  float min = 0;
  float max = 0;
};

/// Shows a field without letting it be changed.
struct KovReadonlyAttribute {};

}  // namespace Kovenza::Engine
