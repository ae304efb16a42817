#pragma once

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <optional>

#include "runtime/physics/HingeJoint.h"

class btDynamicsWorld;

namespace Runtime {

class BodyProxy;

/// A hinge as Bullet knows it. Its constraint exists only from `Load` to `Store`, so bodies come,
/// go and change their form between steps without regard to it.
class HingeProxy {
 public:
  explicit HingeProxy(HingeJoint& hinge) : _component(hinge) {}

  const Ref<HingeJoint>& GetComponent() const { return _component; }

  /// `body` is the active body beside it, if there is one; `ground` never moves.
  void Load(BodyProxy* body, btRigidBody& ground, btDynamicsWorld& world);
  void Store(btDynamicsWorld& world);

 private:
  void Drive(btRigidBody& body);

  Ref<HingeJoint> _component;
  bool _isPinned = false;
  /// The hinge's place, with its axis along z: in the world, and relative to the body's object.
  btTransform _inWorld;
  btTransform _inObject;
  std::optional<btHingeConstraint> _constraint;
};

}  // namespace Runtime
