#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

struct JointMotor {
  static void Describe(TypeBuilder<JointMotor>& type);

  float targetVelocity = 0;  ///< Degrees per second.
  float force = 0;           ///< The greatest torque; 0 turns the motor off.
  bool freeSpin = false;     ///< Only drives, never brakes.
};

/// Pins the `Rigidbody` beside it to the world where it stands, leaving it one axis to turn about.
class HingeJoint : public Component {
 public:
  static void Describe(TypeBuilder<HingeJoint>& type);

  /// Degrees turned about the axis since it was pinned, from -180 to 180, as of the last step.
  float GetAngle() const { return _angle; }

  /// In local space; read when the body is pinned, at its first step.
  Vec3 anchor;
  Vec3 axis = Axis::Up;
  /// Degrees. A whole turn between them means no limits.
  float minAngle = -180;
  float maxAngle = 180;
  JointMotor motor;

 protected:
  void OnCreate() override;

 private:
  friend class HingeProxy;

  float _angle = 0;
};

}  // namespace Runtime
