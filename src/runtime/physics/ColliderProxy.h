#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>
#include <vector>

#include "runtime/physics/Collider.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Transform.h"

class btCollisionWorld;

namespace Runtime {

class BodyProxy;

/// What a Bullet object stands for; kept as its user index.
enum class Role {
  /// A solid collider that stops bodies.
  Scenery,
  /// A trigger, or a collider of a body: seen by queries and triggers but not by the solver.
  Sensor,
  Body,
};

inline Role RoleOf(const btCollisionObject& object) { return Role{object.getUserIndex()}; }

/// The group and mask with which an object on `layer` pairs only with the layers that one meets.
struct LayerFilter {
  explicit LayerFilter(int layer);

  int group;
  int mask;
};

bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b);

/// Whether two placed shapes touch. At least one must be convex.
bool ShapesTouch(const btCollisionObject& a, const btCollisionObject& b);

/// A collider as Bullet knows it. It catches up with the component only in `Sync`, so switching a
/// collider off and on in between costs nothing.
///
/// It joins a queue whenever the collider may need syncing: when it is made, when its transform or
/// layer may have changed, and when the collider is switched, reshaped, made a trigger or not, or
/// destroyed. Whoever syncs takes it off again.
class ColliderProxy final : TransformWatcher {
 public:
  /// Null for a body.
  static ColliderProxy* Of(const btCollisionObject& object) {
    return static_cast<ColliderProxy*>(object.getUserPointer());
  }

  ColliderProxy(Collider& collider, std::uint64_t serial, btCollisionWorld& world,
                std::vector<ColliderProxy*>& queue);
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;
  ~ColliderProxy();

  /// Whether `Sync` has anything to do.
  bool IsStale() const { return ReadState() != _state; }
  bool IsQueued() const { return _isQueued; }
  void Queue() {
    if (!std::exchange(_isQueued, true)) _queue.push_back(this);
  }
  /// The queue itself is the caller's to clear.
  void Dequeue() { _isQueued = false; }
  /// Asks the cache for what `IsStale` reads, ahead of a loop over many: first for what says
  /// whether the collider is still there, then, once that has arrived, for the rest.
  void PrefetchHandle() const { _collider.Prefetch(); }
  void Prefetch() const {
    if (!_collider) return;
    __builtin_prefetch(_component);
    __builtin_prefetch(&_component->_isTrigger);
    _transform->PrefetchPose();
    _sceneObject->PrefetchLayer();
  }
  void Sync(BodyProxy* body);

  const Ref<Collider>& GetCollider() const { return _collider; }
  /// Counts up in the order of creation.
  std::uint64_t GetSerial() const { return _serial; }
  std::uint32_t GetEnableCount() const { return _collider->_enableCount; }
  bool IsOn() const { return _state.isOn; }
  /// On, and with a shape and a place that Bullet can use.
  bool IsPresent() const { return _object.getBroadphaseHandle() != nullptr; }
  bool IsTrigger() const { return _state.isTrigger; }
  BodyProxy* GetBody() const { return _body; }
  const btCollisionObject& GetObject() const { return _object; }
  const std::shared_ptr<btCollisionShape>& GetShape() const { return _shape; }

  /// Set with each `Sync` and cleared by the triggers once they have looked.
  bool hasChanged = false;

 private:
  /// All zero while the collider is off.
  struct State {
    bool operator==(const State&) const = default;

    std::uint32_t poseVersion = 0;
    std::uint32_t shapeVersion = 0;
    int layer = 0;
    bool isTrigger = false;
    bool isOn = false;
  };

  State ReadState() const;
  void BuildShape(bool mustBeConvex);
  void Leave();
  void OnTransformChanged() override { Queue(); }

  Ref<Collider> _collider;
  /// Where `ReadState` looks, for `Prefetch` to ask for: the collider, its transform and its
  /// object.
  const Collider* _component;
  const Transform* _transform;
  const SceneObject* _sceneObject;
  State _state;
  std::uint64_t _serial;
  btCollisionWorld& _world;
  std::vector<ColliderProxy*>& _queue;
  bool _isQueued = false;
  BodyProxy* _body = nullptr;
  Vec3 _scale;
  Vec3 _center;
  std::shared_ptr<btCollisionShape> _shape;
  btCollisionObject _object;
};

}  // namespace Runtime
