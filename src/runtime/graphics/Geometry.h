#pragma once

#include <vector>

#include "runtime/core/Math.h"

namespace Runtime {

/// Triangles as plain data. `normals`, `uvs` and `colors` are each empty or hold one per vertex.
struct Geometry {
  /// Empties the lists but keeps their memory.
  void Clear();

  /// Adds a vertex with a normal and returns its index.
  int AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  /// Adds a triangle unless two of its corners coincide.
  void AddTriangle(int a, int b, int c);
  void AddQuad(int a, int b, int c, int d);

  /// Adds `other`, moved by `placement` and with its colours multiplied by `tint`.
  void Append(const Geometry& other, const Mat4& placement, Color tint);

  /// Each vertex gets the mean normal of its triangles, weighted by their area.
  void RecalculateNormals();
  /// Gives every triangle vertices of its own, so that it is shaded flat.
  void Facet();

  /// Throws an `ArgumentError` unless the lists fit together and every index names a vertex.
  void Validate() const;
  Bounds ComputeBounds() const;

  std::vector<Vec3> vertices;
  /// Three vertex indexes each, clockwise when seen from the front.
  std::vector<int> triangles;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
};

inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Bounds Enclose(const Bounds& a, const Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The smallest axis-aligned box around `box` once it is moved by `placement`.
Bounds TransformBounds(const Bounds& box, const Mat4& placement);

/// Carries normals along with a placement, also one that is stretched, flattened or mirrored.
class NormalTransform {
 public:
  explicit NormalTransform(const Mat4& placement);

  Vec3 operator()(Vec3 normal) const { return Normalized(_matrix * normal); }
  /// A mirror turns the order of a triangle's corners around.
  bool IsMirror() const { return _isMirror; }

 private:
  glm::mat3 _matrix;
  bool _isMirror;
};

}  // namespace Runtime
