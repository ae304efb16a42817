/*
 * Gathers the colliders that stay put, bakes the solid ones, and remembers for each whether it was
 * solid. NavigationWorld calls NeedsBake whenever the mesh is wanted, and Bake when the answer is
 * yes. Only switches are compared, so scenery that was moved or added goes unnoticed until
 * Invalidate.
 */
#include "runtime/navigation/NavMeshSurface.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavigationWorld.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/ColliderShape.h"
#include "runtime/physics/Rigidbody.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

// By the switches rather than by the callbacks, which may not all have run while a scene is
// loading.
// `object` is the collider's, read only while the collider lives.
bool IsSolid(const Collider* collider, const SceneObject* object) {
  return collider && !collider->IsTrigger() && collider->IsEnabled() && object->IsActive();
}

// Inactive parents count too, since a body that is switched off now may move later.
bool Moves(const Collider& collider) {
  return collider.GetComponentInParents<Rigidbody>(Inactive::Include) ||
         collider.GetComponentInParents<NavMeshAgent>(Inactive::Include);
}

BakeSource MakeSource(const Collider& collider, const Ref<NavMeshModifier>& modifier) {
  const ColliderShape shape = collider.GetShape();
  const Transform& transform = collider.GetTransform();
  // The area is clamped to fit the 16 polygon flags: 20 becomes 15. Without a modifier a piece is
  // walkable and in area 0.
  return {.triangles = shape.Triangulate(transform.GetPosition(), transform.GetRotation()),
          .isConvex = shape.kind != ColliderShape::Kind::Triangles,
          .isWalkable = !modifier || modifier->isWalkable,
          .area = modifier ? std::clamp(modifier->area, 0, NavMesh::AreaCount - 1) : 0};
}

}  // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
  type.Field("agentRadius", &NavMeshSurface::agentRadius)
      .Field("agentHeight", &NavMeshSurface::agentHeight)
      .Field("stepHeight", &NavMeshSurface::stepHeight)
      .Field("maxSlope", &NavMeshSurface::maxSlope)
      .Field("cellSize", &NavMeshSurface::cellSize);
}

// Only registers the surface; the bake waits until someone asks for the mesh.
void NavMeshSurface::OnEnable() { NavigationWorld::Current().Use(*this); }

bool NavMeshSurface::NeedsBake() const {
  return !_isBaked || std::ranges::any_of(_scenery, [](const Piece& piece) {
    // A destroyed collider reads as not solid, so losing a solid one also asks for a bake.
    return IsSolid(piece.collider.Get(), piece.object) != piece.wasSolid;
  });
}

DetourMesh NavMeshSurface::Bake() {
  // Set before the work, so that a bake that throws is not tried again every frame.
  _isBaked = true;
  _scenery.clear();
  std::vector<BakeSource> sources;
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
    const auto modifier = collider->GetComponentInParents<NavMeshModifier>(Inactive::Include);
    // Colliders skipped here are not recorded, so switching them causes no bake.
    if (Moves(*collider) || (modifier && modifier->isIgnored)) continue;
    const SceneObject& object = collider->GetSceneObject();
    const bool isSolid = IsSolid(collider.Get(), &object);
    // Pieces that are off are recorded as well; otherwise switching on a closed door would go
    // unnoticed.
    _scenery.push_back({collider, &object, isSolid});
    if (isSolid) sources.push_back(MakeSource(*collider, modifier));
  }
  // The baker reads the first point of each source, so empty ones must go.
  std::erase_if(sources, [](const BakeSource& source) { return source.triangles.empty(); });
  return BakeNavMesh(sources, *this);
}

void NavMeshModifier::Describe(TypeBuilder<NavMeshModifier>& type) {
  type.Field("area", &NavMeshModifier::area).Range(0, NavMesh::AreaCount - 1);
  type.Field("isWalkable", &NavMeshModifier::isWalkable)
      .Field("isIgnored", &NavMeshModifier::isIgnored);
}

}  // namespace Runtime
