#pragma once

#include <span>
#include <vector>

namespace Runtime {

/// For a picture of ink coverage (0 to 1, in rows of `width`), each pixel's distance to the ink's
/// outline: in pixels, positive inside.
std::vector<float> MeasureSignedDistances(std::span<const float> coverage, int width);

}  // namespace Runtime
