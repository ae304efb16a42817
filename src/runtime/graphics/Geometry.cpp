/*
 * Builds, joins, checks and measures triangle lists, and makes the matrices that place them.
 * Vertices must be added before the triangles that name them. Placing geometry relies on
 * `NormalTransform` for the direction of normals and for whether the corners' order must be
 * swapped to keep fronts in front.
 */
#include "runtime/graphics/Geometry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <utility>

#include "runtime/core/Error.h"

namespace Runtime {
namespace {

/// As long as twice the triangle's area.
Vec3 FaceNormal(const std::vector<Vec3>& vertices, int a, int b, int c) {
  return glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
}

template <class T>
T AtOr(const std::vector<T>& values, std::size_t index, T fallback = {}) {
  // A list that is not empty must reach as far as `index`.
  return values.empty() ? fallback : values[index];
}

}  // namespace

void Geometry::Clear() {
  vertices.clear();
  triangles.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
}

// Leaves `colors` alone, so a caller that uses colours must push one for each vertex, as `Append`
// and `Facet` do.
int Geometry::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  vertices.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return static_cast<int>(vertices.size()) - 1;
}

void Geometry::AddTriangle(int a, int b, int c) {
  // Compares positions, not indexes, so a quad pinched to a point at one side comes out of
  // `AddQuad` as a single triangle.
  if (IsNearlyZero(vertices[a] - vertices[b]) || IsNearlyZero(vertices[b] - vertices[c]) ||
      IsNearlyZero(vertices[c] - vertices[a])) {
    return;
  }
  triangles.insert(triangles.end(), {a, b, c});
}

void Geometry::AddQuad(int a, int b, int c, int d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// `other` must be a different object, as this one's lists grow while the loop reads from `other`.
void Geometry::Append(const Geometry& other, const Mat4& placement, Color tint) {
  const int first = static_cast<int>(vertices.size());
  // Fills up lists that were empty, or the new values would line up with the wrong vertices.
  normals.resize(first, Axis::Up);
  uvs.resize(first);
  colors.resize(first);

  const NormalTransform turn(placement);
  for (std::size_t i = 0; i < other.vertices.size(); ++i) {
    AddVertex(Vec3(placement * Vec4(other.vertices[i], 1)), turn(AtOr(other.normals, i, Axis::Up)),
              AtOr(other.uvs, i));
    colors.push_back(AtOr(other.colors, i) * tint);
  }
  for (std::size_t i = 0; i < other.triangles.size(); i += 3) {
    int b = other.triangles[i + 1], c = other.triangles[i + 2];
    if (turn.IsMirror()) std::swap(b, c);
    triangles.insert(triangles.end(), {first + other.triangles[i], first + b, first + c});
  }
}

void Geometry::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3());
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 face = FaceNormal(vertices, triangles[i], triangles[i + 1], triangles[i + 2]);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    // Vertices without triangles, or whose faces cancel out, would otherwise divide by zero.
    normal = length > 0 ? normal / length : Axis::Up;
  }
}

// A cube of 8 shared vertices and 12 triangles ends up with 36 vertices. As each then belongs to
// one triangle, the recalculated normals are those of the faces.
void Geometry::Facet() {
  Geometry faceted;
  for (const int index : triangles) {
    faceted.triangles.push_back(faceted.AddVertex(vertices[index], {}, AtOr(uvs, index)));
    faceted.colors.push_back(AtOr(colors, index));
  }
  faceted.RecalculateNormals();
  *this = std::move(faceted);
}

void Geometry::Validate() const {
  for (const std::size_t count : {normals.size(), uvs.size(), colors.size()}) {
    if (count != 0 && count != vertices.size()) {
      throw ArgumentError("A mesh of {} vertices has a list of {} values", vertices.size(), count);
    }
  }
  if (triangles.size() % 3 != 0) {
    throw ArgumentError("{} indexes do not make whole triangles", triangles.size());
  }
  for (const int index : triangles) {
    if (index < 0 || std::cmp_greater_equal(index, vertices.size())) {
      throw ArgumentError("A mesh of {} vertices has no vertex {}", vertices.size(), index);
    }
  }
}

Bounds Geometry::ComputeBounds() const {
  if (vertices.empty()) return {};
  // Starts at a vertex, since a box starting at zero would always take in the origin.
  Bounds bounds{vertices.front(), vertices.front()};
  for (const Vec3& vertex : vertices) bounds = Enclose(bounds, {vertex, vertex});
  return bounds;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns stretches along the object's own axes, before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Bounds TransformBounds(const Bounds& box, const Mat4& placement) {
  const Vec3 center(placement * Vec4(box.GetCenter(), 1));
  const Vec3 half = box.GetSize() * 0.5f;
  Vec3 reach;
  // Adds up how far each half edge can reach, which spares moving eight corners. A box of half
  // size 1 turned 45 degrees about y reaches 0.71 + 0.71 = 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(placement[axis])) * half[axis];
  return {center - reach, center + reach};
}

NormalTransform::NormalTransform(const Mat4& placement) {
  // Cofactors are the inverse transpose but for a factor, and exist where an inverse does not.
  const Vec3 x(placement[0]), y(placement[1]), z(placement[2]);
  _matrix = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  // This product is the determinant, which is negative for a mirror.
  _isMirror = glm::dot(x, _matrix[0]) < 0;
  const float longest =
      std::max({glm::length(_matrix[0]), glm::length(_matrix[1]), glm::length(_matrix[2])});
  // A mirror's cofactors point normals inward, which the sign undoes. Flattened by a scale of (1,
  // 0, 1), only the y column is left, so normals point straight up or down. If all columns are
  // zero, they stay so.
  if (longest > 0) _matrix *= (_isMirror ? -1 : 1) / longest;
}

}  // namespace Runtime
