#pragma once

#include <span>

#include "runtime/graphics/Geometry.h"

/// Solids centred on the origin. `size` is the whole extent, and `segments` the number of steps
/// around the y axis.
namespace Runtime::Primitives {

Geometry Box(Vec3 size);
/// `steps` is the number of facets across each rounded edge. One, shaded smoothly, is enough for a
/// small `rounding`.
Geometry RoundedBox(Vec3 size, float rounding, int steps);
Geometry Sphere(Vec3 size, int segments);
/// The top is `taper` times as wide as the bottom, so 0 makes a cone. `rounding` bevels the rims.
Geometry Cylinder(Vec3 size, int segments, float taper = 1, float rounding = 0);
Geometry Capsule(Vec3 size, int segments);
/// A ring lying flat, whose tube is `size.y` thick.
Geometry Torus(Vec3 size, int segments);

/// Upright, seen from -z: it faces a camera that has the same rotation.
Geometry Quad(Vec2 size);
/// Lying flat, seen from above.
Geometry Plane(Vec2 size);
/// Lying flat, seen from above, with a hole `hole` times as wide as itself.
Geometry Disc(Vec2 size, int segments, float hole = 0);

/// A profile of (radius, height) points, from the bottom outward and up, turned about the y axis.
Geometry Lathe(std::span<const Vec2> profile, int segments);
/// An outline in the x-y plane that does not cross itself, drawn out to `depth` along z.
Geometry Prism(std::span<const Vec2> outline, float depth);

}  // namespace Runtime::Primitives
