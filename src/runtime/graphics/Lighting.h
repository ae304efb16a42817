#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/graphics/Frame.h"

namespace Runtime {

class Camera;

/// From the scene's `Light` components to the light of a frame.
namespace Lighting {

/// The sun, with its shadow map laid over as much of `receivers` as `camera` sees.
Sunlight GetSunlight(const Camera& camera, const std::optional<Bounds>& receivers);

void AddPointLights(std::vector<PointLight>& lights);

/// Merges lights that are close together until at most `count` are left.
std::vector<PointLight> Condense(std::span<const PointLight> lights, int count);

/// Close enough to the sRGB curve, and undone by a square root.
inline Vec3 ToLinear(Color color) {
  const Vec3 rgb(color.r, color.g, color.b);
  return rgb * rgb;
}

}  // namespace Lighting
}  // namespace Runtime
