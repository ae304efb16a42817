/*
 * Builds a frame in four steps that must run in order: renderers and gizmos fill a queue, culling
 * picks what is seen or casts a visible shadow, sorting settles the drawing order, and merging
 * writes vertices and indexes. The steps share the entries, which point into the queue, which in
 * turn points to geometry owned elsewhere, so none of it may change until merging is done. The
 * buffers are members and are reused from frame to frame.
 */
#include "runtime/graphics/FrameBuilder.h"

#include <algorithm>
#include <tuple>

#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Lighting.h"
#include "runtime/graphics/Renderer.h"
#include "runtime/graphics/Roster.h"
#include "runtime/graphics/Texture.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// The space that a view and projection show.
class Frustum {
 public:
  // A point is inside when -w <= x, y, z <= w in clip space. Each of these six tests is a dot
  // product with the last row plus or minus another one, and the transpose makes rows reachable by
  // index.
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[axis] = rows[3] + rows[axis];
      _planes[axis + 3] = rows[3] - rows[axis];
    }
  }

  // Tests the corner that lies farthest along each plane's normal. A box is turned down only if it
  // is wholly outside one plane, so some boxes near the frustum's edges pass without being in
  // view. Only the sign counts, so the planes need no normalizing.
  bool MayContain(const Bounds& box) const {
    const Vec4 center(box.GetCenter(), 1);
    const Vec3 half = box.GetSize() * 0.5f;
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> _planes;
};

/// Where the shadow of what lies in `box` can fall on anything in `seen`: the box slid along the
/// sun's rays down to below the lowest of it, and widened by the texels that a shadow's soft edge
/// and a surface's lift off itself reach across.
Bounds GetShadowReach(const Bounds& box, const Sunlight& sun, const std::optional<Bounds>& seen) {
  constexpr float ReachTexels = 8;
  const float margin = sun.shadowTexelSize * ReachTexels;
  const float drop = seen ? std::max(box.max.y - seen->min.y + margin, 0.0f) : 0;
  // With the sun toward (0.6, 0.8, 0) and a drop of 4, the slide is (3, 4, 0) and the box reaches
  // 3 further along -x. The lower limit on y avoids dividing by zero when the sun is at the
  // horizon.
  const Vec3 slide = sun.towardSun * (drop / std::max(sun.towardSun.y, 1e-3f));
  return {glm::min(box.min, box.min - slide) - margin, glm::max(box.max, box.max - slide) + margin};
}

// Alpha and additive surfaces get the same state, because `FrameVertex::hiding` tells them apart.
// The amounts of emission and burning travel in the vertices too; only whether they matter splits
// a batch.
BatchState GetState(const Surface& surface) {
  return {.texture = surface.texture,
          .isText = surface.textEdge.has_value(),
          .isLit = surface.emission < 1,
          .isBurning = surface.burnAmount > 0,
          .isBlended = surface.blend != Blend::Opaque,
          .isTwoSided = surface.isTwoSided,
          .isOverlay = surface.queue >= RenderQueue::Overlay};
}

std::array<std::int8_t, 4> PackNormal(Vec3 normal) {
  // Anything that is not a number falls to one end of the range.
  const auto pack = [](float value) { return std::int8_t(127 * std::max(-1.0f, value)); };
  // -1 has to be the first argument of `std::max` above: comparing with NaN is false, which
  // returns the first. Components must not exceed 1, as nothing limits them from above.
  return {pack(normal.x), pack(normal.y), pack(normal.z), 0};
}

}  // namespace

const Frame& FrameBuilder::Build() {
  _frame.vertices.clear();
  _frame.indexes.clear();
  _frame.batches.clear();
  _frame.shadowIndexCount = 0;
  _frame.backgroundColor = Colors::Black;
  DrawCanvases(_frame.overlay);
  // Taken out even when there is no camera, or the requests would pile up. What is asked for from
  // here on belongs to the next frame.
  _gizmos = std::exchange(GizmoList::Current(), {});

  if (const Ref<Camera> camera = Camera::GetMain()) {
    _frame.backgroundColor = camera->backgroundColor;
    _frame.viewProjection = camera->GetViewProjection();
    Gather(*camera);
    Cull(*camera);
    Sort();
    Merge();
  }
  return _frame;
}

void FrameBuilder::Gather(const Camera& camera) {
  _queue.items.clear();
  _queue.lights.clear();
  // The pose has to be set before the renderers run, as they may turn things toward it.
  _queue.eye = camera.GetTransform().GetPosition();
  _queue.eyeRotation = camera.GetTransform().GetRotation();
  for (Renderer* renderer : Roster<Renderer>::GetMembers()) {
    RunGuarded(renderer, [&] { renderer->Draw(_queue); });
  }
  Lighting::AddPointLights(_queue.lights);
  // The queue keeps a pointer to the solids inside `_gizmos`, which is why the list is a member
  // and outlives this call.
  _gizmos.Draw(camera, _queue, _frame.overlay);
}

// Takes two passes: the sun's shadow map is fitted to the visible opaque things, so casters can be
// picked only after all visible bounds are known.
void FrameBuilder::Cull(const Camera& camera) {
  const Frustum view(_frame.viewProjection);
  std::optional<Bounds> lit, seen;
  _entries.clear();
  for (const DrawQueue::Item& item : _queue.items) {
    _entries.push_back({.item = &item, .isVisible = view.MayContain(item.bounds)});
    if (!_entries.back().isVisible) continue;
    seen = Enclose(seen.value_or(item.bounds), item.bounds);
    if (item.surface.blend == Blend::Opaque) lit = Enclose(lit.value_or(item.bounds), item.bounds);
  }

  _frame.sun = Lighting::GetSunlight(camera, lit);
  const Frustum shadowView(_frame.sun.shadowViewProjection);
  const auto castsInSight = [&](const Entry& entry) {
    // Something out of view still counts if its shadow can reach into view, like a tower behind
    // the camera with the sun at its back.
    return entry.isVisible || view.MayContain(GetShadowReach(entry.item->bounds, _frame.sun, seen));
  };
  for (Entry& entry : _entries) {
    entry.isCaster = _frame.sun.shadowStrength > 0 && entry.item->surface.castsShadows &&
                     shadowView.MayContain(entry.item->bounds) && castsInSight(entry);
  }
  std::erase_if(_entries, [](const Entry& entry) { return !entry.isVisible && !entry.isCaster; });

  std::erase_if(_queue.lights, [&](const PointLight& light) {
    return !view.MayContain({light.position - light.range, light.position + light.range});
  });
  // Lights out of view are dropped first, so that they neither take up places nor get merged into
  // those that are seen.
  _frame.pointLights = Lighting::Condense(_queue.lights, Frame::MaxPointLights);
}

void FrameBuilder::Sort() {
  _states.clear();
  for (Entry& entry : _entries) {
    const BatchState state = GetState(entry.item->surface);
    entry.stateIndex = static_cast<int>(std::ranges::find(_states, state) - _states.begin());
    if (entry.stateIndex == std::ssize(_states)) _states.push_back(state);

    // Opaque things go from front to back by their far side, which puts a floor after all that
    // stands on it and spares shading what is hidden. Blended things must go from back to front.
    const Bounds& bounds = entry.item->bounds;
    const float distance = glm::distance(bounds.GetCenter(), _queue.eye);
    // A floor 20 by 20 whose centre is 5 away gets 5 + 14.1 = 19.1 and follows a unit crate at 8,
    // which gets 8.9. Negated, blended things at 10 and 4 sort as -10, -4: the far one first.
    entry.distance = state.isBlended ? -distance : distance + glm::length(bounds.GetSize()) / 2;
  }
  // Opaque things are grouped by state to make few batches. Blended ones ignore state, since their
  // depth order must hold across materials. The item's address breaks ties in the order of the
  // queue, so equal distances don't flicker between runs of an unstable sort.
  std::ranges::sort(_entries, {}, [](const Entry& entry) {
    const Surface& surface = entry.item->surface;
    const bool isBlended = surface.blend != Blend::Opaque;
    return std::tuple(surface.queue, isBlended, isBlended ? 0 : entry.stateIndex, entry.distance,
                      entry.item);
  });
}

void FrameBuilder::Merge() {
  const auto getIndexCount = [&] { return static_cast<std::uint32_t>(_frame.indexes.size()); };
  for (Entry& entry : _entries) {
    // Sets `firstVertex` and `isMirrored`, which `AddIndexes` reads. A visible caster has its
    // vertices stored once but its indexes twice, for the shadow map and for its batch.
    AddVertices(entry);
    if (entry.isCaster) AddIndexes(entry);
  }
  _frame.shadowIndexCount = getIndexCount();
  if (_frame.shadowIndexCount == 0) _frame.sun.shadowStrength = 0;

  for (const Entry& entry : _entries) {
    if (!entry.isVisible) continue;
    const BatchState& state = _states[entry.stateIndex];
    // Only the last batch is compared, so as not to disturb the order: blended things with states
    // A, B, A make three batches.
    if (_frame.batches.empty() || _frame.batches.back().state != state) {
      _frame.batches.push_back({state, getIndexCount()});
    }
    AddIndexes(entry);
    _frame.batches.back().indexCount = getIndexCount() - _frame.batches.back().firstIndex;
  }
}

void FrameBuilder::AddVertices(Entry& entry) {
  const Geometry& geometry = *entry.item->geometry;
  const Surface& surface = entry.item->surface;
  const Mat4 placement = entry.item->placement;
  const NormalTransform turn(placement);
  entry.firstVertex = static_cast<std::uint32_t>(_frame.vertices.size());
  entry.isMirrored = turn.IsMirror();

  // These values hold for the whole item; the loop overwrites just those for which the geometry
  // has a list.
  FrameVertex vertex{.normal = PackNormal(Axis::Up),
                     .color = Pixel::Of(surface.color),
                     .emission = ToByte(surface.emission),
                     .burnAmount = ToByte(surface.burnAmount),
                     .hiding = ToByte(surface.blend != Blend::Additive),
                     .textEdge = ToByte(surface.textEdge.value_or(0))};
  // What is seen by its shadow alone needs no more than its position.
  const bool hasNormals = entry.isVisible && !geometry.normals.empty();
  const bool hasColors = entry.isVisible && !geometry.colors.empty();
  const bool hasUvs = (surface.texture || surface.textEdge) && !geometry.uvs.empty();
  for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
    vertex.position = Vec3(placement * Vec4(geometry.vertices[i], 1));
    if (hasNormals) vertex.normal = PackNormal(turn(geometry.normals[i]));
    if (hasColors) vertex.color = Pixel::Of(geometry.colors[i] * surface.color);
    if (hasUvs) vertex.uv = geometry.uvs[i] * surface.textureScale;
    _frame.vertices.push_back(vertex);
  }
}

void FrameBuilder::AddIndexes(const Entry& entry) {
  const std::vector<int>& triangles = entry.item->geometry->triangles;
  _frame.indexes.resize(_frame.indexes.size() + triangles.size());
  // Taken after the resize, which may move the indexes in memory.
  const std::span added = std::span(_frame.indexes).last(triangles.size());
  std::ranges::transform(triangles, added.begin(),
                         [first = entry.firstVertex](int index) { return first + index; });
  // Reversing the whole run turns every triangle around, since its length is a multiple of three:
  // 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  if (entry.isMirrored) std::ranges::reverse(added);
}

}  // namespace Runtime
