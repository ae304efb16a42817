/*
 * Gives Bullet a hinge constraint for the length of one step. `Load` fixes the hinge's place in
 * the world when it first gets a body and builds the constraint from it, `Drive` sets the motor,
 * and after the step `Store` reads the angle back and removes the constraint.
 */
#include "runtime/physics/HingeProxy.h"

#include <btBulletDynamicsCommon.h>

#include "runtime/core/Time.h"
#include "runtime/physics/BodyProxy.h"
#include "runtime/physics/BulletMath.h"
#include "runtime/scene/Transform.h"

namespace Runtime {

void HingeProxy::Load(BodyProxy* body, btRigidBody& ground, btDynamicsWorld& world) {
  if (!body || !body->GetRigidBody().isInWorld()) {
    // Losing the body forgets the place, so the next one is pinned where it then stands.
    _isPinned = false;
    return;
  }
  const HingeJoint& hinge = *_component;
  const Transform& transform = hinge.GetTransform();
  const btTransform object = ToBullet(transform.GetPosition(), transform.GetRotation());
  if (!std::exchange(_isPinned, true)) {
    _inObject = ToBullet(hinge.anchor * transform.GetScale(), LookRotation(hinge.axis));
    _inWorld = object * _inObject;
  }

  btRigidBody& rigidBody = body->GetRigidBody();
  const btTransform inBody = rigidBody.getWorldTransform().inverseTimes(object * _inObject);
  _constraint.emplace(ground, rigidBody, _inWorld, inBody, /*useReferenceFrameA=*/true);
  if (hinge.maxAngle - hinge.minAngle < 360) {
    _constraint->setLimit(glm::radians(hinge.minAngle), glm::radians(hinge.maxAngle));
  }
  Drive(rigidBody);
  world.addConstraint(&*_constraint);
}

void HingeProxy::Drive(btRigidBody& body) {
  const JointMotor& motor = _component->motor;
  const float target = glm::radians(motor.targetVelocity);
  const float actual = body.getAngularVelocity().dot(_inWorld.getBasis().getColumn(2));
  // At a target of 2, a speed of 3 would be braked (6 >= 4), while 1 and -3 are driven.
  const bool wouldBrake = actual * target >= target * target;
  if (motor.force <= 0 || (motor.freeSpin && wouldBrake)) return;
  // Bullet takes the limit as an impulse per step, hence torque times step length.
  _constraint->enableAngularMotor(true, target, motor.force * Time::StepSeconds);
  // A motor that asks for a turn wakes its body.
  if (std::abs(target) > BodyProxy::SleepingTurnSpeed) body.activate();
}

void HingeProxy::Store(btDynamicsWorld& world) {
  if (!_constraint) return;
  _component->_angle = glm::degrees(_constraint->getHingeAngle());
  world.removeConstraint(&*_constraint);
  _constraint.reset();
}

}  // namespace Runtime
