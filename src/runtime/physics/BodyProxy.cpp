/*
 * Carries a `Rigidbody` into Bullet before a step and the outcome back after it. `Load` takes over
 * what game code changed, rebuilds the shape if needed and cuts the velocity at scenery; `Store`
 * reads the result and shows it. Three poses keep this apart: `_previous` and `_simulated` are the
 * ends of the last step, and `_shown` is what the transform last held, so a difference from it is
 * a move by game code. The body leaves the world before its shape is changed.
 */
#include "runtime/physics/BodyProxy.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "runtime/core/Time.h"
#include "runtime/physics/BulletMath.h"
#include "runtime/physics/ColliderProxy.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

// Bullet takes a mass of 0 to mean a static body, so the mass is kept above that.
constexpr float SmallestMass = 1e-4f;
/// How deep a step may carry a body into scenery; the solver deals with that much unseen.
constexpr float AllowedDepth = 0.02f;
/// The surfaces a body can slide along in one step before it just stops at the next.
constexpr int MaxSlides = 3;

/// 1 on each axis that is not frozen, else 0.
Vec3 Freedom(Axes frozen) {
  const auto isFree = [&](Axes axis) {
    return (static_cast<int>(frozen) & static_cast<int>(axis)) == 0;
  };
  return Vec3(isFree(Axes::X), isFree(Axes::Y), isFree(Axes::Z));
}

/// Allows for the rounding of a trip through world space far from the origin.
bool IsSamePose(const btTransform& a, const btTransform& b) {
  constexpr float Tolerance = 1e-3f;
  const auto isNear = [](const btVector3& u, const btVector3& v) {
    return u.distance2(v) < Tolerance * Tolerance;
  };
  // Two rows are enough, as the third row of a rotation follows from them.
  return isNear(a.getOrigin(), b.getOrigin()) && isNear(a.getBasis()[0], b.getBasis()[0]) &&
         isNear(a.getBasis()[1], b.getBasis()[1]);
}

/// Finds the first scenery that a motion runs into, as opposed to along.
struct ScenerySweep : btCollisionWorld::ConvexResultCallback {
  ScenerySweep(const btBroadphaseProxy& sweeper, const btVector3& sweep)
      : body(sweeper), motion(sweep) {}

  bool needsCollision(btBroadphaseProxy* other) const override {
    return RoleOf(*static_cast<btCollisionObject*>(other->m_clientObject)) == Role::Scenery &&
           LayersMeet(body, *other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool isInWorld) override {
    const btVector3 surface =
        isInWorld ? hit.m_hitNormalLocal
                  : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
    // The part of the motion still to come after the hit, measured into the surface. A motion of 1
    // straight at a wall, hit at 0.6, gives a depth of 0.4; one along the wall gives 0 and is let
    // through.
    const float depth = -motion.dot(surface) * (1 - hit.m_hitFraction);
    if (depth > AllowedDepth) {
      m_closestHitFraction = hit.m_hitFraction;
      excess = surface * -depth;
    }
    // For a hit that was let through this is unchanged, so surfaces further on are still looked
    // at.
    return m_closestHitFraction;
  }

  const btBroadphaseProxy& body;
  btVector3 motion;
  /// The share of the motion that would end up inside.
  btVector3 excess{0, 0, 0};
};

}  // namespace

BodyProxy::BodyProxy(Rigidbody& body, btDynamicsWorld& world) : _component(body), _world(world) {
  _body.setUserIndex(static_cast<int>(Role::Body));
  // Otherwise adding the body to the world would replace the gravity that `Load` has just set.
  _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  _body.setSleepingThresholds(SleepingSpeed, SleepingTurnSpeed);
}

bool BodyProxy::SyncActivity() {
  const bool isActive = _component && _component->IsActiveAndEnabled();
  if (isActive == _isActive) return false;
  _isActive = isActive;
  if (isActive) {
    // All three start alike, so that nothing is blended from where the body was before it was
    // switched off.
    _previous = _simulated = _shown = ReadTransform();
  } else {
    Leave();
  }
  return true;
}

BodyProxy::Pose BodyProxy::ReadTransform() const {
  const Transform& transform = _component->GetTransform();
  return {transform.GetPosition(), transform.GetRotation()};
}

void BodyProxy::AdoptTransform() {
  const Pose now = ReadTransform();
  const bool hasMoved = now.position != _shown.position;
  const bool hasTurned = now.rotation != _shown.rotation;
  // Both ends of the step move, so the body jumps there instead of gliding. Position and rotation
  // are taken separately: code that only moves a body leaves its turning smooth.
  if (hasMoved) _previous.position = _simulated.position = now.position;
  if (hasTurned) _previous.rotation = _simulated.rotation = now.rotation;
  _shown = now;
  // Gathers over all calls until `Load` clears it, since `Show` may adopt a move long before the
  // next step.
  _isMovedByCode |= hasMoved || hasTurned;
}

void BodyProxy::Show(float fraction) {
  if (!_isActive || !_component || !_component->IsActiveAndEnabled()) return;
  // Comes first, or the pose written below would undo what game code did to the transform.
  AdoptTransform();
  Pose pose = _simulated;
  if (fraction < 1) {
    pose.position = Lerp(_previous.position, pose.position, fraction);
    // Blending equal rotations could round them and so touch the transform of a body at rest.
    if (_previous.rotation != pose.rotation) {
      pose.rotation = Slerp(_previous.rotation, pose.rotation, fraction);
    }
  }
  // A body at rest leaves its transform alone, and with it everything derived from that.
  Transform& transform = _component->GetTransform();
  if (pose.position != _shown.position) transform.SetPosition(pose.position);
  if (pose.rotation != _shown.rotation) transform.SetRotation(pose.rotation);
  // Read back and not copied from `pose`, because the transform may round what it is given, and
  // the next `AdoptTransform` would take that for a move by code.
  _shown = ReadTransform();
}

BodyProxy::Settings BodyProxy::ReadSettings() const {
  const Rigidbody& body = *_component;
  return {
      body.velocity,   body.angularVelocity, body.mass,           body.friction,
      body.useGravity, body.frozenPosition,  body.frozenRotation, body.GetSceneObject().GetLayer()};
}

bool BodyProxy::IsUntouched() const {
  return _body.isInWorld() && !_body.isActive() && !_isMovedByCode && !_mayHaveNewForm &&
         ReadSettings() == _stored;
}

void BodyProxy::Load() {
  AdoptTransform();
  // The outcome of the last step is where the new one starts.
  _previous = _simulated;
  _isLoaded = !IsUntouched();
  if (!_isLoaded) return;
  bool mustWake = std::exchange(_isMovedByCode, false);
  _mayHaveNewForm = false;
  const Rigidbody& body = *_component;
  if (!IsWithinWorld(_simulated.position)) return Leave();
  // `RefreshParts` stands first so that it runs in any case. A new layer also needs a fresh start,
  // as the filter is handed over only when the body is added.
  if (RefreshParts() || _layer != body.GetSceneObject().GetLayer()) {
    Leave();
    BuildShape();
  }

  const float mass = std::max(body.mass, SmallestMass);
  const Vec3 moves = Freedom(body.frozenPosition);
  const Vec3 turns = Freedom(body.frozenRotation);
  const auto allowed = [](Vec3 velocity, Vec3 freedom) {
    return ToBullet(IsWithinWorld(velocity) ? velocity * freedom : Vec3());
  };
  // Inertia grows in proportion to mass, so a new mass needs no new shape.
  _body.setMassProps(mass, ToBullet(_inertiaPerMass * mass));
  _body.setLinearFactor(ToBullet(moves));
  _body.setAngularFactor(ToBullet(turns));
  _body.setGravity(ToBullet(body.useGravity ? Physics::Gravity : Vec3()));
  _body.setFriction(body.friction);
  _body.setLinearVelocity(allowed(body.velocity, moves));
  _body.setAngularVelocity(allowed(radians(body.angularVelocity), turns));
  // Bullet's origin is the mass center. With a center of (0, 1, 0), an unturned object at (5, 0,
  // 0) has its body at (5, 1, 0).
  _body.setCenterOfMassTransform(
      ToBullet(_simulated.position + _simulated.rotation * _massCenter, _simulated.rotation));

  if (!_body.isInWorld()) {
    _layer = body.GetSceneObject().GetLayer();
    const LayerFilter filter(_layer);
    _world.addRigidBody(&_body, filter.group, filter.mask);
    mustWake = true;
  }
  // Game code that sets a speed or moves the body wakes it.
  mustWake |= _body.getLinearVelocity().length() > SleepingSpeed ||
              _body.getAngularVelocity().length() > SleepingTurnSpeed;
  // Not done on every step, because it restarts the time a body must be slow before it falls
  // asleep.
  if (mustWake) _body.activate();
  StopAtScenery();
}

void BodyProxy::WakeIfWithin(const btVector3& min, const btVector3& max) {
  if (!_body.isInWorld() || _body.isActive()) return;
  btVector3 bodyMin, bodyMax;
  _body.getAabb(bodyMin, bodyMax);
  if (TestAabbAgainstAabb2(min, max, bodyMin, bodyMax)) _body.activate();
}

void BodyProxy::Store() {
  // Passes over a body that slept through the step, but not one that the step woke.
  if (!_body.isInWorld() || (!_isLoaded && !_body.isActive())) return;
  Rigidbody& body = *_component;
  body.velocity = FromBullet(_body.getLinearVelocity());
  body.angularVelocity = degrees(FromBullet(_body.getAngularVelocity()));
  // Taken after the velocities are written, so that `IsUntouched` finds only later changes by game
  // code.
  _stored = ReadSettings();
  // Bullet moves no body asleep, and reading back what was loaded would round its pose.
  if (!_body.isActive()) return;

  // By differences, so that rounding cannot make a frozen axis creep.
  const Vec3 armBefore = _simulated.rotation * _massCenter;
  const Vec3 shift =
      FromBullet(_body.getCenterOfMassPosition()) - (_simulated.position + armBefore);
  if (body.frozenRotation != Axes::All) _simulated.rotation = FromBullet(_body.getOrientation());
  // The center moved by `shift`, and the turn swung the arm from object to center. Adding the old
  // arm and taking off the new one leaves the object's own position. With all rotation frozen the
  // arms cancel out.
  _simulated.position += shift + (armBefore - _simulated.rotation * _massCenter);
  Show(1);
}

bool BodyProxy::RefreshParts() {
  const btTransform toLocal = ToBullet(_shown.position, _shown.rotation).inverse();
  std::size_t count = 0;
  bool hasChanged = false;
  for (const ColliderProxy* collider : _colliders) {
    if (!collider->IsPresent() || collider->IsTrigger()) continue;
    const btTransform pose = toLocal * collider->GetObject().getWorldTransform();
    if (count == _parts.size()) _parts.emplace_back();
    Part& part = _parts[count++];
    if (part.shape == collider->GetShape() && IsSamePose(part.pose, pose)) continue;
    // Comes before the assignment, which may free the old shape while the world still uses it.
    Leave();
    part = {collider->GetShape(), pose};
    hasChanged = true;
  }
  // Slots past `count` belong to colliders that are gone or have become triggers.
  if (count == _parts.size()) return hasChanged;
  Leave();
  _parts.resize(count);
  return true;
}

void BodyProxy::BuildShape() {
  _massCenter = {};
  _inertiaPerMass = Vec3(1);
  // Lets go of the old compound before it is replaced below, and stays in place if there are no
  // parts.
  _body.setCollisionShape(&_noShape);
  if (_parts.empty()) return;

  for (const Part& part : _parts) {
    btVector3 min, max;
    part.shape->getAabb(part.pose, min, max);
    // Averages the middles of the parts' boxes: two parts centered at x = 0 and x = 2 give 1.
    _massCenter += FromBullet(min + max) / (2.0f * static_cast<float>(_parts.size()));
  }
  _compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  for (const Part& part : _parts) {
    const btTransform pose(part.pose.getBasis(), part.pose.getOrigin() - ToBullet(_massCenter));
    _compound->addChildShape(pose, part.shape.get());
  }
  // Most bodies are a single upright collider, which is quicker without the wrapping.
  const bool isPlain =
      _parts.size() == 1 && IsSamePose(_compound->getChildTransform(0), btTransform::getIdentity());
  // The compound is kept even when it is not the body's shape, since `StopAtScenery` sweeps its
  // children.
  _body.setCollisionShape(isPlain ? _parts.front().shape.get() : _compound.get());
  btVector3 inertia;
  _body.getCollisionShape()->calculateLocalInertia(1, inertia);
  _inertiaPerMass = FromBullet(inertia);
}

// Bullet looks for contacts only where a step starts, so a fast body would jump thin walls and
// bounce out of thick ones. This cuts the velocity to end the step on the surface instead.
void BodyProxy::StopAtScenery() {
  const btVector3 wanted = _body.getLinearVelocity() * Time::StepSeconds;
  if (_parts.empty() || wanted.length() <= AllowedDepth) return;
  btVector3 motion = wanted;
  for (int slide = 0; slide <= MaxSlides; ++slide) {
    // One sweep serves all parts, so the hit that comes first for any of them decides.
    ScenerySweep sweep(*_body.getBroadphaseHandle(), motion);
    for (int i = 0; i < _compound->getNumChildShapes(); ++i) {
      const btTransform from = _body.getWorldTransform() * _compound->getChildTransform(i);
      const btTransform to(from.getBasis(), from.getOrigin() + motion);
      _world.convexSweepTest(static_cast<btConvexShape*>(_compound->getChildShape(i)), from, to,
                             sweep);
    }
    if (!sweep.hasHit()) break;
    // Takes off only what goes into the surface: (0.4, -0.3) onto a floor, hit halfway, becomes
    // (0.4, -0.15). The linear factor keeps slanted surfaces from pushing along a frozen axis.
    // After three slides, the fourth pass cuts the whole motion at the hit.
    motion = slide < MaxSlides ? (motion - sweep.excess) * _body.getLinearFactor()
                               : motion * sweep.m_closestHitFraction;
  }
  if (motion != wanted) _body.setLinearVelocity(motion / Time::StepSeconds);
}

void BodyProxy::Leave() {
  if (_body.isInWorld()) _world.removeRigidBody(&_body);
}

}  // namespace Runtime
