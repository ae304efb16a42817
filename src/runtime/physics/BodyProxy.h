#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <span>
#include <vector>

#include "runtime/physics/Rigidbody.h"

class btDynamicsWorld;

namespace Runtime {

class ColliderProxy;

/// A body as Bullet knows it. The component holds the truth between steps: each step loads it into
/// Bullet and stores the outcome back.
class BodyProxy {
 public:
  /// Below these speeds, in metres and radians a second, a body may fall asleep after a while.
  static constexpr float SleepingSpeed = 0.02f;
  static constexpr float SleepingTurnSpeed = 0.02f;

  BodyProxy(Rigidbody& body, btDynamicsWorld& world);
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;
  ~BodyProxy() { Leave(); }

  const Ref<Rigidbody>& GetComponent() const { return _component; }
  btRigidBody& GetRigidBody() { return _body; }
  /// Whether it is simulated, as of the last `SyncActivity`.
  bool IsActive() const { return _isActive; }
  /// Simulated, and not asleep.
  bool IsAwake() const { return _body.isInWorld() && _body.isActive(); }
  /// Returns whether that changed.
  bool SyncActivity();

  /// The colliders at and below it, of which the solid ones give it its form.
  void Attach(ColliderProxy& collider) {
    _colliders.push_back(&collider);
    _mayHaveNewForm = true;
  }
  void Detach(const ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    _mayHaveNewForm = true;
  }
  /// One of its colliders has been synced, so its form may have changed.
  void Reshape() { _mayHaveNewForm = true; }
  std::span<ColliderProxy* const> GetColliders() const { return _colliders; }

  /// Shows the pose `fraction` of the way from the step before the last to the last.
  void Show(float fraction);
  /// A body asleep that nothing has touched since it was stored is left as Bullet has it, and
  /// `Store` leaves it too unless the step woke it.
  void Load();
  void Store();
  /// A body asleep is left out of the simulation until something moves it or runs into it. Bullet
  /// wakes it for other bodies; scenery moves without telling Bullet, so it asks for this.
  void WakeIfWithin(const btVector3& min, const btVector3& max);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  /// What game code may change between steps, as the last `Store` left it.
  struct Settings {
    bool operator==(const Settings&) const = default;

    Vec3 velocity;
    Vec3 angularVelocity;
    float mass = 0;
    float friction = 0;
    bool useGravity = false;
    Axes frozenPosition = Axes::None;
    Axes frozenRotation = Axes::None;
    int layer = 0;
  };
  struct Part {
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose;  ///< Relative to the body's object.
  };

  Pose ReadTransform() const;
  Settings ReadSettings() const;
  bool IsUntouched() const;
  /// Takes over whatever game code did to the transform since it was last shown.
  void AdoptTransform();
  bool RefreshParts();
  void BuildShape();
  void StopAtScenery();
  void Leave();

  Ref<Rigidbody> _component;
  btDynamicsWorld& _world;
  bool _isActive = false;
  int _layer = 0;
  Pose _previous;
  Pose _simulated;
  Pose _shown;
  /// Since the last step, which wakes the body.
  bool _isMovedByCode = false;
  /// Whether this step's `Load` gave Bullet the component's state.
  bool _isLoaded = false;
  bool _mayHaveNewForm = true;
  Settings _stored;

  std::vector<ColliderProxy*> _colliders;
  std::vector<Part> _parts;
  /// The middle of the parts, relative to the object. Bullet's body has its origin there.
  Vec3 _massCenter;
  Vec3 _inertiaPerMass{1};
  btEmptyShape _noShape;
  std::unique_ptr<btCompoundShape> _compound;
  btRigidBody _body{1, nullptr, &_noShape};
};

}  // namespace Runtime
