/*
 * Draws a box with optional rounding, soft edge and partial fill. `Tessellate` traces the outline
 * at two or more distances, fills the innermost ring and joins each ring to the next with a fading
 * band. This works index by index because the rings have equally many points. `Paint` hands the
 * triangles to the painter, whole or cut by half-planes.
 */
#include "runtime/canvas/Image.h"

#include <cmath>
#include <vector>

#include "runtime/canvas/Painter.h"
#include "runtime/graphics/Texture.h"

namespace Runtime {
namespace {

constexpr int MaxCornerSegments = 16;
constexpr int SoftEdgeBands = 5;

/// A rounded rectangle, which can be traced at any distance from its edge.
struct RoundedBox {
  /// Counterclockwise, and as many points whatever `outset` is.
  std::vector<Vec2> Trace(float outset) const {
    const Vec2 half = glm::max(rect.GetSize() / 2.f + outset, 0.f);
    // The radius grows with the outset, so the arcs keep their centres; it stops at half the
    // shorter side, 20 for a box of 100 x 40.
    const float arcRadius = std::clamp(radius + outset, 0.f, std::min(half.x, half.y));
    const Vec2 middle = rect.GetMin() + rect.GetSize() / 2.f;
    constexpr Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 center = middle + quadrants[corner] * (half - arcRadius);
      for (int i = 0; i <= cornerSegments; ++i) {
        const float angle = glm::radians(90 * (corner + float(i) / cornerSegments));
        points.push_back(center + arcRadius * Vec2(std::cos(angle), std::sin(angle)));
      }
    }
    return points;
  }

  Rect rect;
  float radius = 0;
  // At least 1, as `Trace` divides by it.
  int cornerSegments = 1;
};

/// A solid middle, and around it bands that fade out across the edge.
std::vector<Painter::Triangle> Tessellate(const Image& image, Rect rect, float pixelSize) {
  const float edgeWidth = std::max(image.softness, pixelSize);
  // Colours run straight between vertices, so a wide edge needs several bands to follow the curve
  // of `smoothstep`.
  const int bands = image.softness > pixelSize ? SoftEdgeBands : 1;
  // `edgeWidth` is at least a pixel, so this is at least 0.5, which gives 1.06 below and so one
  // segment.
  const float radiusPixels = (std::max(image.cornerRadius, 0.f) + edgeWidth / 2) / pixelSize;
  const RoundedBox box{rect, image.cornerRadius,
                       std::min(SaturateToInt(1.5f * std::sqrt(radiusPixels)), MaxCornerSegments)};
  const Rect uvs = image.sprite ? image.sprite->GetUvRect() : Rect{};

  const auto traceBand = [&](int band) {
    const float across = float(band) / bands;
    std::vector<DrawVertex> ring;
    // The edge straddles the outline: a width of 10 goes from 5 inside to 5 outside.
    for (const Vec2& point : box.Trace((across - 0.5f) * edgeWidth)) {
      // Outer rings leave the rectangle; the clamp keeps them from sampling beyond the sprite.
      const Vec2 share = glm::clamp((point - rect.GetMin()) / rect.GetSize(), 0.f, 1.f);
      Color color = Lerp(image.bottomColor.value_or(image.color), image.color, share.y);
      color.a *= 1 - glm::smoothstep(0.f, 1.f, across);
      ring.push_back({point, uvs.GetMin() + uvs.GetSize() * share, color});
    }
    return ring;
  };

  std::vector<Painter::Triangle> triangles;
  std::vector<DrawVertex> inner = traceBand(0);
  // A fan from one point covers the middle because it is convex.
  for (std::size_t i = 2; i < inner.size(); ++i) {
    triangles.push_back({inner[0], inner[i - 1], inner[i]});
  }
  for (int band = 1; band <= bands; ++band) {
    std::vector<DrawVertex> outer = traceBand(band);
    // `previous` starts at the last point, which closes the ring.
    for (std::size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
      triangles.push_back({inner[previous], outer[previous], outer[i]});
      triangles.push_back({inner[previous], outer[i], inner[i]});
    }
    inner = std::move(outer);
  }
  return triangles;
}

/// The half of the plane that a clock's hand has swept last, when it is `turns` past twelve.
Painter::HalfPlane BehindHand(Vec2 center, float turns) {
  const float angle = glm::radians(360 * turns);
  // A quarter turn gives (0, 1), which keeps the upper half.
  const Vec2 normal(-std::cos(angle), std::sin(angle));
  return {normal, glm::dot(center, normal)};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("bottomColor", &Image::bottomColor)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("softness", &Image::softness)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::_fillAmount)
      .Range(0, 1);
}

void Image::Paint(Painter& painter, Rect rect) {
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;
  const std::vector<Painter::Triangle> shape = Tessellate(*this, rect, painter.GetPixelSize());
  const Ref<Texture> texture = sprite ? sprite->texture : nullptr;

  // Uncut, since a straight cut at the far side would take off the outer half of the soft edge.
  if (_fillAmount >= 1) {
    painter.DrawTriangles(shape, texture);
  } else if (fillMethod == FillMethod::Radial) {
    // More than half a turn is not convex, so the two halves are cut apart.
    const Vec2 center = rect.GetMin() + rect.GetSize() / 2.f;
    const float firstHalf = std::min(_fillAmount, 0.5f);
    // At 0.25, the right half and the upper half leave the upper right quarter.
    painter.DrawTriangles(shape, texture,
                          {BehindHand(center, 0.5f), BehindHand(center, firstHalf)});
    if (_fillAmount <= 0.5f) return;
    // At 0.75, the left half and the lower half add the lower left quarter to the whole right
    // half.
    painter.DrawTriangles(shape, texture, {BehindHand(center, 1), BehindHand(center, _fillAmount)});
  } else {
    const Vec2 normal = fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
    // The normal picks one axis: from -50 with a width of 100, 0.3 keeps what lies left of -20.
    const Vec2 level = rect.GetMin() + rect.GetSize() * _fillAmount;
    painter.DrawTriangles(shape, texture, {{normal, glm::dot(level, normal)}});
  }
}

}  // namespace Runtime
