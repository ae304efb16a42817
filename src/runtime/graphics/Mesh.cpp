/*
 * Builds one triangle mesh out of a list of simple parts, or takes finished geometry as it is.
 * Baking turns each part into a piece, places its copies in the whole, then measures the bounds
 * and darkens the colours toward the foot. A part may use another mesh, whose geometry is then
 * baked in turn if it is still due. The results sit in mutable members, so const getters can fill
 * them on first use, and SetGeometry marks them done so that the parts are not baked over them.
 */
#include "runtime/graphics/Mesh.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/graphics/Primitives.h"

namespace Runtime {
namespace {

/// As few as look round from a camera some metres away.
int ChooseSegments(const MeshPart& part) {
  // A round shape needs at least 3 sides, so a request for 1 or 2 is raised.
  if (part.segments > 0) return std::max(part.segments, 3);
  float width = std::max(part.size.x, part.size.z);
  if (part.shape == Shape::Lathe && !part.points.empty()) {
    // A profile's x is a radius, hence the doubling: a size of 1 with a widest x of 0.1 gives a
    // width of 0.2, and so 8 segments.
    width *= 2 * std::ranges::max(part.points, {}, &Vec2::x).x;
  }
  const bool isFlat = part.shape == Shape::Disc;
  return (width < 0.15f ? 6 : width < 0.3f ? 8 : width < 0.7f ? 12 : 16) * (isFlat ? 2 : 1);
}

Geometry MakeBox(const MeshPart& part) {
  // Segments count a full turn and each rounded edge is a quarter of it, so 12 segments give 3
  // steps.
  const int steps = part.segments > 0        ? std::max(part.segments / 4, 1)
                    : part.rounding < 0.075f ? 1
                    : part.rounding < 0.16f  ? 2
                                             : 4;
  Geometry box = part.rounding > 0 ? Primitives::RoundedBox(part.size, part.rounding, steps)
                                   : Primitives::Box(part.size);
  if (part.taper == 1 || part.size.y <= 0) return box;

  for (Vec3& vertex : box.vertices) {
    // The box is centred on the origin, so the last argument runs from 0 at the bottom to 1 at the
    // top. With a taper of 0.5, a vertex at mid-height is scaled to 0.75.
    const float width = Lerp(1.0f, part.taper, vertex.y / part.size.y + 0.5f);
    vertex *= Vec3(width, 1, width);
  }
  // Tapering tilts the sides, so the old normals no longer fit.
  box.RecalculateNormals();
  return box;
}

Geometry MakeShape(const MeshPart& part) {
  const Vec3 size = part.size;
  const int segments = ChooseSegments(part);
  switch (part.shape) {
    case Shape::Box:
      return MakeBox(part);
    case Shape::Sphere:
      return Primitives::Sphere(size, segments);
    case Shape::Cylinder:
      return Primitives::Cylinder(size, segments, part.taper, part.rounding);
    case Shape::Cone:
      return Primitives::Cylinder(size, segments, 0, part.rounding);
    case Shape::Capsule:
      return Primitives::Capsule(size, segments);
    case Shape::Torus:
      return Primitives::Torus(size, segments);
    case Shape::Quad:
      return Primitives::Quad({size.x, size.y});
    case Shape::Plane:
      return Primitives::Plane({size.x, size.z});
    case Shape::Disc:
      return Primitives::Disc({size.x, size.z}, segments, part.hole);
    case Shape::Lathe:
      return Primitives::Lathe(part.points, segments);
    case Shape::Prism:
      return Primitives::Prism(part.points, 1);
  }
  return {};
}

void AddPart(Geometry& whole, const MeshPart& part) {
  Geometry piece = part.mesh ? part.mesh->GetGeometry() : MakeShape(part);
  if (part.isFaceted) piece.Facet();

  // These pieces were made without regard to the part's size, so the placement scales them. The
  // other shapes already have their size built in, and scaling them again would apply it twice.
  const bool isUnsized = part.mesh || part.shape == Shape::Lathe || part.shape == Shape::Prism;
  const Vec3 scale = isUnsized ? part.size : Vec3(1);
  const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
  for (int copy = 0; copy < part.count; ++copy) {
    const Vec3 position = part.position + part.step * static_cast<float>(copy);
    const Mat4 placement = Compose(position, FromEuler(part.rotation), scale);
    whole.Append(piece, placement, part.color);
    // The mirror comes after the placement, so it reflects position and rotation too, across x = 0
    // of the whole mesh.
    if (part.isMirrored) whole.Append(piece, mirror * placement, part.color);
  }
}

void ShadeFoot(Geometry& geometry, const Bounds& bounds, float shade) {
  const float height = bounds.GetSize().y;
  if (shade <= 0 || height <= 0) return;
  for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
    // Falls from the full shade at the lowest vertex to 0 at the highest. With a shade of 0.5, the
    // foot keeps 0.5 of its red and green and 0.6 of its blue.
    const float dark = shade * (bounds.max.y - geometry.vertices[i].y) / height;
    // A little less blue is lost, as in the light of the sky.
    geometry.colors[i] = geometry.colors[i] * Color{1 - dark, 1 - dark, 1 - 0.8f * dark, 1};
  }
}

}  // namespace

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
  type.Field("shape", &MeshPart::shape)
      .Field("mesh", &MeshPart::mesh)
      .Field("position", &MeshPart::position)
      .Field("rotation", &MeshPart::rotation)
      .Field("size", &MeshPart::size)
      .Field("color", &MeshPart::color)
      .Field("rounding", &MeshPart::rounding)
      .Field("taper", &MeshPart::taper)
      .Field("hole", &MeshPart::hole)
      .Field("points", &MeshPart::points)
      .Field("isFaceted", &MeshPart::isFaceted)
      .Field("step", &MeshPart::step)
      .Field("isMirrored", &MeshPart::isMirrored);
  type.Field("segments", &MeshPart::segments).Range(0, 128);
  type.Field("count", &MeshPart::count).Range(1, 1000);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Field("parts", &Mesh::_parts);
  type.Field("footShade", &Mesh::_footShade).Range(0, 1);
}

Ref<Mesh> Mesh::Create(Geometry geometry) {
  const Ref<Mesh> mesh = CreateAsset<Mesh>();
  mesh->SetGeometry(std::move(geometry));
  return mesh;
}

void Mesh::SetGeometry(Geometry geometry) {
  // Must come before the members are touched, so that a throw leaves the old geometry in place.
  geometry.Validate();
  _geometry = std::move(geometry);
  _bounds = _geometry.ComputeBounds();
  _baking = Baking::Done;
}

void Mesh::Bake() const {
  // Reached when a part leads back to a mesh that is still baking. Returning here ends the
  // recursion, and that part adds only the geometry stored so far.
  if (_baking == Baking::Running) return Log::Error(*this, "A mesh cannot be a part of itself");
  _baking = Baking::Running;
  Geometry whole;
  for (const MeshPart& part : _parts) AddPart(whole, part);
  _bounds = whole.ComputeBounds();
  ShadeFoot(whole, _bounds, _footShade);
  _geometry = std::move(whole);
  _baking = Baking::Done;
}

}  // namespace Runtime
