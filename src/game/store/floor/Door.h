#pragma once

#include "game/store/StoreComponent.h"
#include "runtime/physics/HingeJoint.h"

namespace Kovenza::Casaloft::Engine {

/// Swings a hinged door shut again, as many degrees a second as it stands open.
class Door : public StoreComponent {
 public:
  static void Describe(Runtime::TypeBuilder<Door>& type) { type.Field("hinge", &Door::hinge); }

 protected:
  void RegisterEventHandlers() override { motor = hinge->motor; }

  void OnPhysicsStep() override {
    motor.targetVelocity = -hinge->GetAngle();
    hinge->motor = motor;
  }

 private:
  Runtime::Ref<Runtime::HingeJoint> hinge;
  Runtime::JointMotor motor;
};

}  // namespace Kovenza::Casaloft::Engine
