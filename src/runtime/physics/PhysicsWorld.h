#pragma once

#include <btBulletDynamicsCommon.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/physics/BodyProxy.h"
#include "runtime/physics/HingeProxy.h"
#include "runtime/physics/TriggerContacts.h"

namespace Runtime {

/// The application's Bullet world and the proxies of everything in it. Private to this folder.
class PhysicsWorld {
 public:
  static PhysicsWorld& Current() { return Shared<PhysicsWorld>(); }

  PhysicsWorld();

  void Add(Collider& collider);
  void Add(Rigidbody& body) { _bodies.emplace_back(body, _world); }
  void Add(HingeJoint& hinge) { _hinges.emplace_back(hinge); }

  void ShowBodies(float fraction);
  void Step();

  /// The Bullet world, brought up to date with the components.
  btCollisionWorld& Synced();

 private:
  /// Lets the solver see only bodies against scenery and other bodies, on layers that meet.
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  bool SyncBodies();
  void SyncAll();
  void SyncCollider(ColliderProxy& collider);
  void WakeBodiesAt(const ColliderProxy& collider);
  BodyProxy* FindBodyOn(const Transform& transform) const;
  BodyProxy* FindBodyAbove(const Collider& collider) const;
  void Simulate();
  void DropDestroyed();

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  PairFilter _filter;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  btRigidBody _ground{0, nullptr, nullptr};

  std::vector<std::unique_ptr<ColliderProxy>> _colliders;
  std::list<BodyProxy> _bodies;
  std::list<HingeProxy> _hinges;
  std::unordered_map<const Transform*, BodyProxy*> _activeBodies;
  TriggerContacts _triggers;
  std::uint64_t _nextSerial = 0;
  /// `Object::CountExpiries` when the colliders were last looked at for those that have gone, and
  /// whether any that have were kept for the triggers to see.
  std::uint64_t _collidersCheckedAt = 0;
  bool _hasGoneColliders = false;
  /// Those that may need syncing, in no order, and those being synced.
  std::vector<ColliderProxy*> _queued;
  std::vector<ColliderProxy*> _syncing;
  /// Synced since the triggers last looked.
  std::vector<ColliderProxy*> _changed;
  /// For `Simulate`, kept to spare an allocation in every step.
  std::vector<ColliderProxy*> _moved;
};

}  // namespace Runtime
