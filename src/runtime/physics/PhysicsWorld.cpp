#include "runtime/physics/PhysicsWorld.h"

#include <algorithm>

#include "runtime/core/Time.h"
#include "runtime/physics/PhysicsSystem.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// Bullet's default reserves several megabytes for thousands of pairs. It goes on without a pool.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int PooledPairs = 128;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
  return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()) {
  _world.getPairCache()->setOverlapFilterCallback(&_filter);
  _world.setForceUpdateAllAabbs(false);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
  const Role first = RoleOf(*static_cast<btCollisionObject*>(a->m_clientObject));
  const Role second = RoleOf(*static_cast<btCollisionObject*>(b->m_clientObject));
  return (first == Role::Body || second == Role::Body) && first != Role::Sensor &&
         second != Role::Sensor && LayersMeet(*a, *b);
}

void PhysicsWorld::Add(Collider& collider) {
  _colliders.push_back(std::make_unique<ColliderProxy>(collider, _nextSerial++, _world, _queued));
}

void PhysicsWorld::ShowBodies(float fraction) {
  for (BodyProxy& body : _bodies) body.Show(fraction);
}

void PhysicsWorld::Step() {
  Synced();
  if (!_activeBodies.empty()) Simulate();
  _triggers.Update(_changed, _broadphase);
  _changed.clear();
  _triggers.Report();
  DropDestroyed();
}

btCollisionWorld& PhysicsWorld::Synced() {
  const bool bodiesChanged = SyncBodies();
  // What is queued now comes off first: syncing may queue nothing new, but nothing is lost if it
  // did.
  _syncing.swap(_queued);
  for (ColliderProxy* collider : _syncing) collider->Dequeue();
  if (bodiesChanged) {
    SyncAll();
  } else {
    // In the order of creation, as a look at every collider would meet them.
    std::ranges::sort(_syncing, {}, &ColliderProxy::GetSerial);
    for (ColliderProxy* collider : _syncing) {
      if (collider->IsStale()) SyncCollider(*collider);
    }
  }
  _syncing.clear();
  return _world;
}

// A body that comes or goes may take over colliders whose own state has not changed.
void PhysicsWorld::SyncAll() {
  // The colliders and what they read lie all over memory: ask for them a few colliders ahead,
  // in three stages, each once what it points from has arrived.
  constexpr std::size_t Ahead = 8;
  for (std::size_t i = 0, count = _colliders.size(); i < count; ++i) {
    if (i + 3 * Ahead < count) __builtin_prefetch(_colliders[i + 3 * Ahead].get());
    if (i + 2 * Ahead < count) _colliders[i + 2 * Ahead]->PrefetchHandle();
    if (i + Ahead < count) _colliders[i + Ahead]->Prefetch();
    const auto& collider = _colliders[i];
    const bool isStale =
        collider->IsStale() ||
        (collider->IsOn() && collider->GetBody() != FindBodyAbove(*collider->GetCollider()));
    if (isStale) SyncCollider(*collider);
  }
}

bool PhysicsWorld::SyncBodies() {
  bool haveChanged = false;
  for (BodyProxy& body : _bodies) haveChanged |= body.SyncActivity();
  if (!haveChanged) return false;
  _activeBodies.clear();
  for (BodyProxy& body : _bodies) {
    if (body.IsActive()) _activeBodies.emplace(&body.GetComponent()->GetTransform(), &body);
  }
  return true;
}

void PhysicsWorld::SyncCollider(ColliderProxy& collider) {
  const Ref<Collider>& component = collider.GetCollider();
  const bool isOn = component && component->IsActiveAndEnabled();
  BodyProxy* body = isOn ? FindBodyAbove(*component) : nullptr;
  if (body != collider.GetBody()) {
    if (collider.GetBody()) collider.GetBody()->Detach(collider);
    if (body) body->Attach(collider);
  }
  WakeBodiesAt(collider);
  collider.Sync(body);
  if (!std::exchange(collider.hasChanged, true)) _changed.push_back(&collider);
  WakeBodiesAt(collider);
  if (body) body->Reshape();
}

// Both where scenery was and where it is now: what it leaves may fall, what it enters is pushed.
void PhysicsWorld::WakeBodiesAt(const ColliderProxy& collider) {
  const btBroadphaseProxy* handle = collider.GetObject().getBroadphaseHandle();
  if (!handle || RoleOf(collider.GetObject()) != Role::Scenery) return;
  for (BodyProxy& body : _bodies) body.WakeIfWithin(handle->m_aabbMin, handle->m_aabbMax);
}

BodyProxy* PhysicsWorld::FindBodyOn(const Transform& transform) const {
  const auto found = _activeBodies.find(&transform);
  return found == _activeBodies.end() ? nullptr : found->second;
}

BodyProxy* PhysicsWorld::FindBodyAbove(const Collider& collider) const {
  for (const Transform* at = &collider.GetTransform(); at; at = at->GetParent().Get()) {
    if (BodyProxy* body = FindBodyOn(*at)) return body;
  }
  return nullptr;
}

void PhysicsWorld::Simulate() {
  for (BodyProxy& body : _bodies) {
    if (body.IsActive()) body.Load();
  }
  for (HingeProxy& hinge : _hinges) {
    const Ref<HingeJoint>& joint = hinge.GetComponent();
    const bool isOn = joint && joint->IsActiveAndEnabled();
    hinge.Load(isOn ? FindBodyOn(joint->GetTransform()) : nullptr, _ground, _world);
  }
  // With every body asleep a step would change nothing, yet still visit every collider.
  if (std::ranges::any_of(_bodies, &BodyProxy::IsAwake)) {
    _world.stepSimulation(Time::StepSeconds, /*maxSubSteps=*/0);
  }
  for (HingeProxy& hinge : _hinges) hinge.Store(_world);
  for (BodyProxy& body : _bodies) {
    if (body.IsActive()) body.Store();
  }
  // Only colliders on bodies have moved. Syncing one may move it to another body.
  _moved.clear();
  for (const BodyProxy& body : _bodies) {
    for (ColliderProxy* collider : body.GetColliders()) {
      if (collider->IsStale()) _moved.push_back(collider);
    }
  }
  for (ColliderProxy* collider : _moved) SyncCollider(*collider);
}

// A proxy goes only once its going has been seen: by then no contact, body or collider points to
// it.
void PhysicsWorld::DropDestroyed() {
  // Until an object expires, no collider can have gone.
  const std::uint64_t expiries = Object::CountExpiries();
  if (std::exchange(_collidersCheckedAt, expiries) != expiries || _hasGoneColliders) {
    _hasGoneColliders = false;
    std::erase_if(_colliders, [&](const auto& collider) {
      if (collider->GetCollider()) return false;
      // One that went without being switched off still has to leave the Bullet world.
      if (collider->IsStale()) collider->Queue();
      const bool isSeen = !collider->IsQueued() && !collider->hasChanged;
      _hasGoneColliders |= !isSeen;
      return isSeen;
    });
  }
  std::erase_if(_bodies,
                [](const BodyProxy& body) { return !body.GetComponent() && !body.IsActive(); });
  std::erase_if(_hinges, [](const HingeProxy& hinge) { return !hinge.GetComponent(); });
}

void PhysicsSystem::Add(Collider& collider) { PhysicsWorld::Current().Add(collider); }
void PhysicsSystem::Add(Rigidbody& body) { PhysicsWorld::Current().Add(body); }
void PhysicsSystem::Add(HingeJoint& hinge) { PhysicsWorld::Current().Add(hinge); }

void PhysicsSystem::BeginStep() {
  if (auto* world = Context::Current().Find<PhysicsWorld>()) world->ShowBodies(1);
}

void PhysicsSystem::FinishStep() {
  if (auto* world = Context::Current().Find<PhysicsWorld>()) world->Step();
}

void PhysicsSystem::Interpolate() {
  if (auto* world = Context::Current().Find<PhysicsWorld>()) {
    const double unsimulated = Context::Current().GetClock().unsimulated;
    world->ShowBodies(static_cast<float>(unsimulated) / Time::StepSeconds);
  }
}

}  // namespace Runtime
