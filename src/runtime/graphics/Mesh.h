#pragma once

#include <vector>

#include "runtime/graphics/Geometry.h"
#include "runtime/scene/Asset.h"

namespace Runtime {

class Mesh;

enum class Shape { Box, Sphere, Cylinder, Cone, Capsule, Torus, Quad, Plane, Disc, Lathe, Prism };

/// One coloured, placed piece of a mesh that is written as content.
struct MeshPart {
  static void Describe(TypeBuilder<MeshPart>& type);

  Shape shape = Shape::Box;
  Ref<Mesh> mesh;  ///< Takes the place of `shape`, scaled by `size` and tinted by `color`.
  Vec3 position;
  Vec3 rotation;  ///< Euler angles.
  Vec3 size{1, 1, 1};
  Color color;

  float rounding = 0;        ///< The radius of a box's edges or a cylinder's rims.
  float taper = 1;           ///< The width of a box's or a cylinder's top over that of its bottom.
  float hole = 0;            ///< The width of a disc's hole over that of the disc.
  int segments = 0;          ///< Steps around; 0 chooses by size.
  std::vector<Vec2> points;  ///< A lathe's profile or a prism's outline.
  bool isFaceted = false;

  int count = 1;  ///< Copies in a row, each `step` further on.
  Vec3 step;
  bool isMirrored = false;  ///< Also on the other side of x = 0.
};

/// Triangles to draw or collide with, made in code or baked from the parts that content lists.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  static Ref<Mesh> Create(Geometry geometry);

  const Geometry& GetGeometry() const { return Baked()._geometry; }
  /// Throws an `ArgumentError`, and changes nothing, when `geometry` is not valid.
  void SetGeometry(Geometry geometry);

  const std::vector<Vec3>& GetVertices() const { return GetGeometry().vertices; }
  const std::vector<int>& GetTriangles() const { return GetGeometry().triangles; }
  const Bounds& GetBounds() const { return Baked()._bounds; }

 private:
  enum class Baking { Due, Running, Done };

  /// Parts are baked on first use, so a run that draws nothing never pays for them.
  const Mesh& Baked() const {
    if (_baking != Baking::Done) Bake();
    return *this;
  }
  void Bake() const;

  std::vector<MeshPart> _parts;
  /// How much darker the foot of the mesh is than its top, from 0 to 1. It seats things on a floor.
  float _footShade = 0;

  mutable Baking _baking = Baking::Due;
  mutable Geometry _geometry;
  mutable Bounds _bounds;
};

}  // namespace Runtime
