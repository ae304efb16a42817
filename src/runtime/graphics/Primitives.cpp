/*
 * Builds triangle geometry for simple solids and flat shapes. Round ones describe half of their
 * cross-section as (radius, height) points and hand it to `Lathe`, which turns it into rings of
 * vertices; the result is then scaled where width and depth may differ. Flat faces go through
 * `AddFace`, while the rounded box and the prism lay out their own vertices. Quads and triangles
 * list their corners clockwise as seen from the front, and the normals must point to that same
 * side.
 */
#include "runtime/graphics/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <ranges>

namespace Runtime::Primitives {
namespace {

/// A profile is shaded smoothly across bends of less than about 62 degrees.
constexpr float SmoothBendCosine = 0.47f;

Vec2 OnCircle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Adds `steps` + 1 points of an arc.
void AddArc(std::vector<Vec2>& points, Vec2 center, float radius, float fromDegrees,
            float toDegrees, int steps) {
  // Both ends are included, so two arcs that meet give the same point twice. `Lathe` drops such
  // repeats.
  for (int i = 0; i <= steps; ++i) {
    const float degrees = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps);
    points.push_back(center + radius * OnCircle(degrees));
  }
}

Geometry Stretched(const Geometry& geometry, Vec3 scale) {
  Geometry stretched;
  stretched.Append(geometry, Compose({}, {}, scale), Colors::White);
  return stretched;
}

/// A lathe made for the width `size.x`, squeezed to the depth `size.z`.
Geometry OvalLathe(std::span<const Vec2> profile, int segments, Vec3 size) {
  // A size of 2 wide and 1 deep scales z by 0.5. A width of 0 leaves the depth alone instead of
  // dividing by it.
  return Stretched(Lathe(profile, segments), {1, 1, size.x > 0 ? size.z / size.x : 1});
}

/// Joins rings of `count` vertices each, which go round from +x to +z, from a lower to an upper.
void JoinRings(Geometry& geometry, int lower, int upper, int count) {
  for (int i = 0; i < count; ++i) {
    // Wraps round to close the ring: with 8 vertices, the last quad joins 7 to 0.
    const int next = (i + 1) % count;
    geometry.AddQuad(lower + i, upper + i, upper + next, lower + next);
  }
}

/// A rectangle that reaches `right` and `up` from its centre, as seen from its front.
void AddFace(Geometry& geometry, Vec3 center, Vec3 normal, Vec3 right, Vec3 up) {
  const int first = geometry.AddVertex(center - right - up, normal, {0, 0});
  geometry.AddVertex(center - right + up, normal, {0, 1});
  geometry.AddVertex(center + right + up, normal, {1, 1});
  geometry.AddVertex(center + right - up, normal, {1, 0});
  geometry.AddQuad(first, first + 1, first + 2, first + 3);
}

/// Positive when the way from `a` over `b` to `c` bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts a counter-clockwise outline into triangles, one ear after another.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
  // Indices of the corners not cut off yet. A square gives the ears 0 1 2 and 0 2 3, after which
  // two corners are left and the loop ends.
  std::vector<int> rest(outline.size());
  std::iota(rest.begin(), rest.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    const std::size_t tip = (i + 1) % rest.size();
    const std::array ear{rest[i], rest[tip], rest[(i + 2) % rest.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto isInside = [&](int index) {
      const Vec2 p = outline[index];
      // Points on an edge count as inside, so an ear that another corner touches is put off. The
      // ear's own corners lie on its edges and have to be left out.
      return std::ranges::count(ear, index) == 0 && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 &&
             Bend(c, a, p) >= 0;
    };
    if (Bend(a, b, c) < 0 || std::ranges::any_of(rest, isInside)) {
      ++i;
      continue;
    }
    // A tip on a straight line is removed without a triangle, which would have no area.
    if (Bend(a, b, c) > 0) triangles.push_back(ear);
    rest.erase(rest.begin() + tip);
    // The cut changed the neighbours of the corners beside it, so earlier candidates may be ears
    // now. A whole pass without an ear ends the loop with the triangles found so far.
    i = 0;
  }
  return triangles;
}

}  // namespace

Geometry Box(Vec3 size) {
  Geometry box;
  const Vec3 half = size * 0.5f;
  for (const Vec3& normal :
       {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
    // Faces that look up or down need another direction here, as the cross product of parallel
    // vectors is zero.
    const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
    AddFace(box, normal * half, normal, glm::cross(normal, up) * half, up * half);
  }
  return box;
}

Geometry RoundedBox(Vec3 size, float rounding, int steps) {
  // A ball whose eighths are pulled apart. In a thin slab the ball is flattened.
  const Vec3 radii = glm::min(Vec3(rounding), size * 0.5f);
  // The corners of this inner box are the centres of the ball's eighths. It has no thickness along
  // an axis where the rounding takes up the whole size.
  const Vec3 core = size * 0.5f - radii;
  // The normal of a flattened ball follows `outward` divided by the radii. Multiplying by the
  // other two radii gives the same direction without a division.
  const Vec3 normalScale(radii.y * radii.z, radii.x * radii.z, radii.x * radii.y);
  const float stepDegrees = 90.0f / steps;
  // Each corner has its own points at 0 and at 90 degrees, and the equator has two rings. The
  // quads between these doubles are the flat sides. `steps` must be at least 1.
  const int quarter = steps + 1, ringSize = 4 * quarter, ringCount = 2 * quarter;

  Geometry box;
  for (int ring = 0; ring < ringCount; ++ring) {
    const bool isUpper = ring >= quarter;
    // The bool counts as 0 or 1 and repeats the equator: with 2 steps, the six rings tilt by -90,
    // -45, 0, 0, 45 and 90 degrees.
    const Vec2 tilt = OnCircle((ring - isUpper) * stepDegrees - 90);
    for (int i = 0; i < ringSize; ++i) {
      const int corner = i / quarter;
      const Vec2 around = OnCircle((i - corner) * stepDegrees);
      const Vec3 outward(around.x * tilt.x, tilt.y, around.y * tilt.x);
      // Corners go round as +x+z, -x+z, -x-z and +x-z, the order in which `JoinRings` expects
      // them.
      const Vec3 side(corner % 3 == 0 ? 1 : -1, isUpper ? 1 : -1, corner < 2 ? 1 : -1);
      box.AddVertex(side * core + outward * radii, glm::normalize(outward * normalScale));
    }
    if (ring > 0) JoinRings(box, (ring - 1) * ringSize, ring * ringSize, ringSize);
  }
  const int top = (ringCount - 1) * ringSize;
  // In the first and last rings the points of a corner coincide, so one from each corner spans the
  // flat face. The top goes round the other way to face up.
  box.AddQuad(0, quarter, 2 * quarter, 3 * quarter);
  box.AddQuad(top, top + 3 * quarter, top + 2 * quarter, top + quarter);
  return box;
}

Geometry Sphere(Vec3 size, int segments) {
  std::vector<Vec2> profile;
  AddArc(profile, {}, 0.5f, -90, 90, std::max(segments / 2, 3));
  return Stretched(Lathe(profile, segments), size);
}

Geometry Cylinder(Vec3 size, int segments, float taper, float rounding) {
  const float bottom = size.x / 2, top = bottom * taper, y = size.y / 2;
  // A bevel can't be larger than its rim or half the height. A `taper` of 0 makes the last three
  // points one, and `Lathe` keeps a single tip.
  const float lower = std::min({rounding, bottom, y}), upper = std::min({rounding, top, y});
  const Vec2 profile[] = {{0, -y},          {bottom - lower, -y}, {bottom, lower - y},
                          {top, y - upper}, {top - upper, y},     {0, y}};
  return OvalLathe(profile, segments, size);
}

Geometry Capsule(Vec3 size, int segments) {
  // For a size of 1 x 3 the half balls have a radius of 0.5 and centres at -1 and 1. A height
  // below the width still gives a whole ball, as high as it is wide.
  const float radius = size.x / 2, y = std::max(size.y / 2 - radius, 0.0f);
  const int steps = std::max(segments / 4, 2);
  std::vector<Vec2> profile;
  AddArc(profile, {0, -y}, radius, -90, 0, steps);
  AddArc(profile, {0, y}, radius, 0, 90, steps);
  return OvalLathe(profile, segments, size);
}

Geometry Torus(Vec3 size, int segments) {
  std::vector<Vec2> profile;
  // The tube's centre lies so that its outer edge reaches half the width: 4 wide and 1 thick gives
  // 1.5 + 0.5. The profile starts and ends at the bottom, which hides the seam in the shading
  // underneath.
  AddArc(profile, {(size.x - size.y) / 2, 0}, size.y / 2, -90, 270, std::max(segments / 3, 6));
  return OvalLathe(profile, segments, size);
}

Geometry Quad(Vec2 size) {
  Geometry quad;
  AddFace(quad, {}, -Axis::Forward, Axis::Right * (size.x / 2), Axis::Up * (size.y / 2));
  return quad;
}

Geometry Plane(Vec2 size) {
  Geometry plane;
  AddFace(plane, {}, Axis::Up, Axis::Right * (size.x / 2), Axis::Forward * (size.y / 2));
  return plane;
}

Geometry Disc(Vec2 size, int segments, float hole) {
  // From the rim inward, because the order of the points decides which way the normal faces, here
  // up.
  const Vec2 profile[] = {{0.5f, 0}, {0.5f * hole, 0}};
  return Stretched(Lathe(profile, segments), {size.x, 1, size.y});
}

Geometry Lathe(std::span<const Vec2> profile, int segments) {
  std::vector<Vec2> points(profile.begin(), profile.end());
  // A side without length has no direction, and normalizing its normal would fail.
  const auto repeats =
      std::ranges::unique(points, [](Vec2 a, Vec2 b) { return IsNearlyZero(Vec3(a - b, 0)); });
  points.erase(repeats.begin(), repeats.end());

  Geometry lathe;
  const auto addRing = [&](Vec2 point, Vec2 normal) {
    const int first = static_cast<int>(lathe.vertices.size());
    for (int i = 0; i < segments; ++i) {
      const Vec2 around = OnCircle(360.0f * i / segments);
      lathe.AddVertex({around.x * point.x, point.y, around.y * point.x},
                      glm::normalize(Vec3(around.x * normal.x, normal.y, around.y * normal.x)),
                      around * point.x + 0.5f);
    }
    return first;
  };
  // As long as its side, so that a wide face stays flat beside a narrow bevel.
  const auto normalAfter = [&](std::size_t i) {
    // The side turned a quarter clockwise: one that goes straight up, (0, 1), gets (1, 0), away
    // from the axis.
    return Vec2(points[i + 1].y - points[i].y, points[i].x - points[i + 1].x);
  };
  const auto isSmooth = [](Vec2 a, Vec2 b) {
    return glm::dot(glm::normalize(a), glm::normalize(b)) > SmoothBendCosine;
  };
  // On the axis a side meets its own mirror image.
  const auto endNormal = [&](Vec2 point, Vec2 normal) {
    // A flat lid or a round cap gets one normal along the axis. A steep cone keeps the slope of
    // its side up to the tip.
    const bool isPole = IsNearlyZero({point.x, 0, 0}) && isSmooth(normal, normal * Vec2(-1, 1));
    return isPole ? Vec2(0, normal.y) : normal;
  };

  if (points.size() < 2) return lathe;
  int lower = addRing(points[0], endNormal(points[0], normalAfter(0)));
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 before = normalAfter(i - 1);
    if (i + 1 == points.size()) {
      JoinRings(lathe, lower, addRing(points[i], endNormal(points[i], before)), segments);
      break;
    }
    const Vec2 after = normalAfter(i);
    const bool isShared = isSmooth(before, after);
    // At a gentle bend both sides share a ring with the sum of their normals. At a sharp one this
    // ring only ends the lower side, and a second ring at the same place starts the next.
    const int upper = addRing(points[i], isShared ? before + after : before);
    JoinRings(lathe, lower, upper, segments);
    lower = isShared ? upper : addRing(points[i], after);
  }
  return lathe;
}

Geometry Prism(std::span<const Vec2> outline, float depth) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  // Adds up twice the signed area, which is negative for a clockwise outline. `Triangulate` and
  // the side normals below need it counter-clockwise.
  for (std::size_t i = 2; i < points.size(); ++i) area += Bend(points[0], points[i - 1], points[i]);
  if (area < 0) std::ranges::reverse(points);

  Geometry prism;
  const int count = static_cast<int>(points.size());
  for (const float side : {1.0f, -1.0f}) {
    for (const Vec2& point : points)
      prism.AddVertex({point, side * depth / 2}, {0, 0, side}, point);
  }
  for (const auto [a, b, c] : Triangulate(points)) {
    prism.AddTriangle(a, b, c);
    // The back repeats the front's vertices `count` places later, and reversed corners turn its
    // triangles to -z.
    prism.AddTriangle(count + c, count + b, count + a);
  }
  for (int i = 0; i < count; ++i) {
    const Vec3 from(points[i], 0), to(points[(i + 1) % count], 0);
    const Vec3 half = (to - from) * 0.5f;
    // Sides have vertices of their own, so that the edges stay sharp.
    AddFace(prism, from + half, Normalized({half.y, -half.x, 0}), half, {0, 0, -depth / 2});
  }
  return prism;
}

}  // namespace Runtime::Primitives
