#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

class ColliderProxy;
class Mesh;
struct ColliderShape;

/// Gives its object a volume: a solid one that stops bodies, or a trigger that reports who is in
/// it. It follows its transform, and moves as part of the nearest `Rigidbody` at or above it.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// The smallest axis-aligned box around it, in world space.
  Bounds GetBounds() const;

  /// Its volume at the transform's present scale.
  virtual ColliderShape GetShape() const = 0;

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);

 protected:
  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;

  template <class T>
  void Reshape(T& measure, T value) {
    measure = std::move(value);
    ++_shapeVersion;
    MarkChanged();
  }

 private:
  friend class ColliderProxy;

  /// Tells the physics that it has something to catch up with.
  void MarkChanged();

  bool _isTrigger = false;
  std::uint32_t _enableCount = 0;
  std::uint32_t _shapeVersion = 0;
  /// Set while the physics keeps one.
  ColliderProxy* _proxy = nullptr;
};

/// A collider of a simple form around a centre. All measures are in local space.
class PrimitiveCollider : public Collider {
 public:
  static void Describe(TypeBuilder<PrimitiveCollider>& type);

  Vec3 GetCenter() const { return _center; }
  void SetCenter(Vec3 center) { Reshape(_center, center); }

 private:
  Vec3 _center;
};

class BoxCollider : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vec3 GetSize() const { return _size; }
  void SetSize(Vec3 size) { Reshape(_size, size); }

  ColliderShape GetShape() const override;

 private:
  Vec3 _size{1};
};

/// Stays round: it takes the largest of the three scales.
class SphereCollider : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  ColliderShape GetShape() const override;

 private:
  float _radius = 0.5f;
};

/// Stands along the local y axis. The height includes both caps.
class CapsuleCollider : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  ColliderShape GetShape() const override;

 private:
  float _radius = 0.5f;
  float _height = 2;
};

/// The triangles of a mesh; as a trigger or part of a body, their convex hull.
class MeshCollider : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  /// Without a mesh of its own, that of the `MeshRenderer` beside it.
  Ref<Mesh> GetMesh() const;
  /// Set it again after changing the mesh's triangles.
  void SetMesh(Ref<Mesh> mesh) { Reshape(_mesh, std::move(mesh)); }

  ColliderShape GetShape() const override;

 private:
  Ref<Mesh> _mesh;
};

}  // namespace Runtime
