#include "runtime/graphics/Lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

#include "runtime/core/Screen.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/Roster.h"
#include "runtime/graphics/Texture.h"
#include "runtime/scene/Transform.h"

namespace Runtime::Lighting {
namespace {

constexpr Vec3 DefaultSunAngles{55, -35, 0};
/// With the default colours, level ground in the sun shows just about its own colour.
constexpr float SunScale = 0.58f;
/// How far above all that is seen something can be and still cast its shadow.
constexpr float CasterHeadroom = 20;
/// A sun less than 5 degrees above the horizon casts none.
constexpr float LowestSunSine = 0.087f;
constexpr float MaxMergedIntensity = 2;

float RoundUp(float value, float step) { return std::ceil(value / step) * step; }

const Light* FindSun() {
  const std::span lights = Roster<Light>::GetMembers();
  const auto found = std::ranges::find(lights, LightType::Directional, &Light::type);
  return found == lights.end() ? nullptr : *found;
}

/// The corners of what `camera` sees up to `distance`, between the heights `low` and `high`.
std::vector<Vec3> GetSeenCorners(const Camera& camera, float distance, float low, float high) {
  const Vec3 forward = camera.GetTransform().GetForward();
  const auto corner = [&](int bits) {
    const Ray ray =
        camera.ScreenPointToRay(Screen::Current().GetSize() * Vec2(bits & 1, bits >> 1 & 1));
    return ray.GetPoint(bits >> 2 ? distance / glm::dot(ray.direction, forward) : 0);
  };

  std::vector<Vec3> corners;
  for (int bits = 0; bits < 8; ++bits) {
    const Vec3 from = corner(bits);
    if (from.y >= low && from.y <= high) corners.push_back(from);
    for (const int axis : {1, 2, 4}) {
      const Vec3 to = corner(bits | axis);
      for (const float height : {low, high}) {
        if ((from.y < height) == (to.y < height)) continue;
        corners.push_back(Lerp(from, to, (height - from.y) / (to.y - from.y)));
      }
    }
  }
  return corners;
}

/// The map lies flat on the ground and everything is slid onto it along the sun's rays. Level
/// surfaces then never shade themselves, and edges along x and z cast shadows without steps.
///
/// Every measure is rounded and the map moves by whole texels, or the shadows' edges would crawl
/// as the camera moves.
void FitShadowMap(Sunlight& sun, const Camera& camera, float distance, const Bounds& receivers) {
  const float low = -RoundUp(-receivers.min.y + 0.01f, 0.5f);
  const float high = RoundUp(receivers.max.y + 0.01f, 4);
  const std::vector<Vec3> corners = GetSeenCorners(camera, distance, low, high);
  if (corners.empty() || sun.towardSun.y < LowestSunSine) {
    sun.shadowStrength = 0;
    return;
  }

  const Vec3 slant = sun.towardSun / sun.towardSun.y;
  const glm::mat3 slide({1, 0, 0}, {-slant.x, -slant.z, -1}, {0, 1, 0});
  Bounds box{slide * corners.front(), slide * corners.front()};
  for (const Vec3& corner : corners) box = Enclose(box, {slide * corner, slide * corner});

  const Vec2 size(RoundUp(box.GetSize().x + 0.5f, 2), RoundUp(box.GetSize().y + 0.5f, 2));
  const Vec2 texel = size / static_cast<float>(Frame::ShadowMapPixels);
  const Vec2 min = glm::round(Vec2(box.GetCenter()) / texel) * texel - size * 0.5f;
  sun.shadowViewProjection =
      glm::ortho(min.x, min.x + size.x, min.y, min.y + size.y, -(high + CasterHeadroom), -low) *
      Mat4(slide);
  sun.shadowTexelSize = std::max(texel.x, texel.y);
}

}  // namespace

Sunlight GetSunlight(const Camera& camera, const std::optional<Bounds>& receivers) {
  const Light* found = FindSun();
  const Light standIn;
  const Light& light = found ? *found : standIn;
  const Quat rotation = found ? found->GetTransform().GetRotation() : FromEuler(DefaultSunAngles);

  Sunlight sun{.towardSun = rotation * -Axis::Forward,
               .color = ToLinear(light.color) * (light.intensity * SunScale),
               .skyColor = ToLinear(light.skyColor),
               .groundColor = ToLinear(light.groundColor),
               .shadowStrength = receivers ? light.shadowStrength : 0};
  if (sun.shadowStrength > 0) FitShadowMap(sun, camera, light.shadowDistance, *receivers);
  return sun;
}

void AddPointLights(std::vector<PointLight>& lights) {
  for (const Light* light : Roster<Light>::GetMembers()) {
    if (light->type != LightType::Point) continue;
    lights.push_back(
        {light->GetTransform().GetPosition(), light->range, light->color, light->intensity});
  }
}

std::vector<PointLight> Condense(std::span<const PointLight> lights, int count) {
  std::vector<PointLight> kept;
  for (const PointLight& light : lights) {
    if (light.intensity <= 0) continue;
    const auto distanceTo = [&](const PointLight& other) {
      return glm::distance(light.position, other.position);
    };
    const auto nearest = std::ranges::min_element(kept, {}, distanceTo);
    const bool isApart = nearest == kept.end() || distanceTo(*nearest) > light.range / 2;
    if (isApart && std::ssize(kept) < count) {
      kept.push_back(light);
      continue;
    }
    const float share = light.intensity / (nearest->intensity + light.intensity);
    *nearest = {Lerp(nearest->position, light.position, share),
                std::max(nearest->range, light.range), Lerp(nearest->color, light.color, share),
                nearest->intensity + light.intensity};
  }
  if (kept.size() < lights.size()) {
    for (PointLight& light : kept) light.intensity = std::min(light.intensity, MaxMergedIntensity);
  }
  return kept;
}

}  // namespace Runtime::Lighting
