/*
 * Registers the fields of a hinge and its motor under their names, and hands each new hinge to the
 * physics world.
 */
#include "runtime/physics/HingeJoint.h"

#include "runtime/physics/PhysicsSystem.h"

namespace Runtime {

void JointMotor::Describe(TypeBuilder<JointMotor>& type) {
  type.Field("targetVelocity", &JointMotor::targetVelocity)
      .Field("force", &JointMotor::force)
      .Field("freeSpin", &JointMotor::freeSpin);
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
  type.Field("anchor", &HingeJoint::anchor).Field("axis", &HingeJoint::axis);
  type.Field("minAngle", &HingeJoint::minAngle).Range(-180, 180);
  type.Field("maxAngle", &HingeJoint::maxAngle).Range(-180, 180);
  type.Field("motor", &HingeJoint::motor);
}

// Only joins the world's list; whether the hinge is enabled is read anew in each simulated step.
void HingeJoint::OnCreate() { PhysicsSystem::Add(*this); }

}  // namespace Runtime
