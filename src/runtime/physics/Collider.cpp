/*
 * Turns the measures of each kind of collider, which are in local space, into a shape at the
 * transform's scale. Shapes are worked out anew on each call and hold no position or rotation;
 * `GetBounds` adds those. Changes are not applied here but queue the proxy, if there is one.
 */
#include "runtime/physics/Collider.h"

#include <algorithm>

#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/ColliderProxy.h"
#include "runtime/physics/ColliderShape.h"
#include "runtime/physics/PhysicsSystem.h"
#include "runtime/scene/Transform.h"

namespace Runtime {

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger, Mark::Editable);
}

void Collider::SetTrigger(bool isTrigger) {
  // Setting the same value again queues nothing.
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) MarkChanged();
}

Bounds Collider::GetBounds() const {
  return GetShape().GetBounds(GetTransform().GetPosition(), GetTransform().GetRotation());
}

void Collider::OnCreate() { PhysicsSystem::Add(*this); }

void Collider::OnEnable() {
  // Going up on each enabling, the count shows that a collider was switched off and on even when
  // it looks the same as before.
  ++_enableCount;
  MarkChanged();
}

void Collider::OnDisable() { MarkChanged(); }

void Collider::MarkChanged() {
  if (_proxy) _proxy->Queue();
}

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
  type.Base<Collider>().Field("center", &PrimitiveCollider::_center);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<PrimitiveCollider>().Field("size", &BoxCollider::_size);
}

ColliderShape BoxCollider::GetShape() const {
  const Vec3 scale = GetTransform().GetScale();
  // Half the size on each axis. A mirroring scale would make it negative, hence `abs`: a size of 2
  // at scale -3 gives 3. The center keeps its sign and moves to the other side.
  return {ColliderShape::Kind::Box, GetCenter() * scale, abs(_size * scale) / 2.0f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<PrimitiveCollider>().Field("radius", &SphereCollider::_radius);
}

// A sphere is a capsule whose half height equals its radius. A radius of 0.5 at scale (1, 2, 3)
// gives 1.5 on all axes.
ColliderShape SphereCollider::GetShape() const {
  const Vec3 scale = GetTransform().GetScale();
  const Vec3 radii = abs(scale * _radius);
  return {ColliderShape::Kind::Capsule, GetCenter() * scale,
          Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<PrimitiveCollider>()
      .Field("radius", &CapsuleCollider::_radius)
      .Field("height", &CapsuleCollider::_height);
}

ColliderShape CapsuleCollider::GetShape() const {
  const Vec3 scale = GetTransform().GetScale();
  const Vec3 half = abs(scale * Vec3(_radius, _height / 2, _radius));
  const float radius = std::max(half.x, half.z);
  // The half height includes the cap, so it cannot be less than the radius; a wide, low capsule
  // ends up as a sphere.
  return {ColliderShape::Kind::Capsule,
          GetCenter() * scale,
          {radius, std::max(half.y, radius), radius}};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Field("mesh", &MeshCollider::_mesh);
}

Ref<Mesh> MeshCollider::GetMesh() const {
  if (_mesh) return _mesh;
  const auto renderer = GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh : nullptr;
}

ColliderShape MeshCollider::GetShape() const {
  ColliderShape shape{ColliderShape::Kind::Triangles};
  const Ref<Mesh> mesh = GetMesh();
  // No mesh gives a shape without triangles.
  if (!mesh) return shape;
  const Vec3 scale = GetTransform().GetScale();
  for (const int index : mesh->GetTriangles()) {
    shape.triangles.push_back(mesh->GetVertices()[index] * scale);
  }
  const bool isMirrored = scale.x * scale.y * scale.z < 0;
  // Mirroring turns triangles inside out. Reversing the whole list turns each one back: A B C, D E
  // F becomes F E D, C B A.
  if (isMirrored) std::ranges::reverse(shape.triangles);
  return shape;
}

}  // namespace Runtime
