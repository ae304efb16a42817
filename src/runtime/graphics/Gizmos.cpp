/*
 * Collects guides in the shared `GizmoList` and later turns them into things to draw. Solids are
 * merged into one world-space geometry at the time of the request, while lines and labels are kept
 * as they are, because their place on the screen depends on the camera of the frame.
 * `GizmoList::Draw` then queues the solids with the scene and appends the rest to the overlay.
 */
#include "runtime/graphics/Gizmos.h"

#include "runtime/canvas/DrawList.h"
#include "runtime/canvas/text/TextLayout.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/GizmoList.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/Primitives.h"
#include "runtime/graphics/Texture.h"

namespace Runtime {
namespace {

constexpr int CircleSegments = 32;
constexpr float LinePixels = 1.5f;
constexpr float SolidOpacity = 0.6f;
// The overlay is given no indexes here, so a quad takes six vertices: two triangles that share the
// diagonal from 0 to 2.
constexpr int QuadCorners[] = {0, 1, 2, 0, 2, 3};

void AddSolid(const Geometry& solid, Vec3 position, Quat rotation, Vec3 scale, Color color) {
  GizmoList::Current().solids.Append(solid, Compose(position, rotation, scale), color);
}

// Cuts the line at the near plane first, because points behind the camera would be projected
// mirrored.
void AddLine(DrawList& overlay, const Camera& camera, GizmoList::Line line) {
  const auto beyondNear = [&](Vec3 point) {
    return camera.WorldToScreenPoint(point).z - camera.nearDistance;
  };
  const float fromDepth = beyondNear(line.from), toDepth = beyondNear(line.to);
  if (fromDepth < 0 && toDepth < 0) return;
  if (fromDepth < 0 || toDepth < 0) {
    // Depths of -1 and 3 give -1 / -4 = 0.25, a quarter of the way from `from`. The signs differ
    // here, so the divisor is not zero.
    const Vec3 crossing = Lerp(line.from, line.to, fromDepth / (fromDepth - toDepth));
    (fromDepth < 0 ? line.from : line.to) = crossing;
  }

  const Vec2 from(camera.WorldToScreenPoint(line.from)), to(camera.WorldToScreenPoint(line.to));
  // The line's direction turned by 90 degrees, half a line width long, so that lines are equally
  // thick at any distance.
  const Vec2 side = Vec2(Normalized({from.y - to.y, to.x - from.x, 0})) * (LinePixels / 2);
  const Vec2 corners[] = {from - side, from + side, to + side, to - side};
  for (const int i : QuadCorners) overlay.vertices.push_back({corners[i], {}, line.color});
}

void AddLabel(DrawList& overlay, const Camera& camera, const GizmoList::Label& label) {
  const Vec3 seen = camera.WorldToScreenPoint(label.position);
  if (seen.z <= 0) return;
  const TextStyle style{.size = label.sizePixels, .color = label.color};
  // Screen y grows upward, hence the minus.
  for (const GlyphQuad& quad : LayOutText(label.text, style, {seen.x, seen.y - label.pixelsDown})) {
    for (const int i : QuadCorners) {
      overlay.vertices.push_back({quad.corners[i], quad.uvs[i], quad.color, quad.edge});
    }
  }
}

}  // namespace

void GizmoList::Draw(const Camera& camera, DrawQueue& scene, DrawList& overlay) const {
  // The vertices carry the colours asked for, and this one only makes them translucent. The queue
  // stores the address of `solids`, so this list has to outlive the frame's building.
  scene.Add(solids, {.color = {1, 1, 1, SolidOpacity},
                     .blend = Blend::Alpha,
                     .queue = RenderQueue::Overlay,
                     .emission = 0.5f});

  auto first = static_cast<std::uint32_t>(overlay.vertices.size());
  // Closes the run of vertices added since the last call, or does nothing if there are none. With
  // 600 canvas vertices already there, two lines make a batch from 600 with 12 vertices, and
  // labels start at 612.
  const auto endBatch = [&](bool isText) {
    const auto end = static_cast<std::uint32_t>(overlay.vertices.size());
    if (end == first) return;
    overlay.batches.push_back({.isText = isText, .firstVertex = first, .vertexCount = end - first});
    first = end;
  };
  for (const Line& line : lines) AddLine(overlay, camera, line);
  endBatch(false);
  for (const Label& label : labels) AddLabel(overlay, camera, label);
  endBatch(true);
}

void Gizmos::DrawLine(Vec3 from, Vec3 to, Color color) {
  GizmoList::Current().lines.push_back({from, to, color});
}

void Gizmos::DrawSphere(Vec3 center, float radius, Color color) {
  // Size 2 means radius 1, so the radius can serve as the scale. It is built once, on the first
  // call.
  static const Geometry sphere = Primitives::Sphere(Vec3(2), CircleSegments / 2);
  AddSolid(sphere, center, {}, Vec3(radius), color);
}

void Gizmos::DrawWireSphere(Vec3 center, float radius, Color color) {
  for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
    const Quat step = AngleAxis(360.0f / CircleSegments, axis);
    // Shifting the axis's components gives a vector at right angles to it: (1, 0, 0) becomes (0,
    // 0, 1).
    Vec3 spoke = Vec3(axis.y, axis.z, axis.x) * radius;
    for (int i = 0; i < CircleSegments; ++i, spoke = step * spoke) {
      DrawLine(center + spoke, center + step * spoke, color);
    }
  }
}

void Gizmos::DrawCube(Vec3 center, Vec3 size, Color color) {
  static const Geometry cube = Primitives::Box(Vec3(1));
  AddSolid(cube, center, {}, size, color);
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size, Color color) {
  // Each bit of a corner's number is one axis, and an edge sets one of them.
  const auto corner = [&](int bits) {
    // Corner 5, binary 101, is at (0.5, -0.5, 0.5) times the size.
    return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size;
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Starting only where the bit is clear draws each of the 12 edges once.
      if ((bits & axis) == 0) DrawLine(corner(bits), corner(bits | axis), color);
    }
  }
}

void Gizmos::DrawMesh(const Mesh& mesh, Vec3 position, Quat rotation, Vec3 scale, Color color) {
  AddSolid(mesh.GetGeometry(), position, rotation, scale, color);
}

void Gizmos::DrawText(std::string_view text, Vec3 position, Color color, float sizePixels,
                      float pixelsDown) {
  // The text is copied, as the caller's characters may be gone by the time it is drawn.
  GizmoList::Current().labels.push_back(
      {std::string(text), position, color, sizePixels, pixelsDown});
}

}  // namespace Runtime
