/*
 * Describes the body's settings to the type system, leaving out its two velocities, and hands the
 * body to the physics system on creation.
 */
#include "runtime/physics/Rigidbody.h"

#include "runtime/physics/PhysicsSystem.h"

namespace Runtime {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("friction", &Rigidbody::friction)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("frozenPosition", &Rigidbody::frozenPosition)
      .Field("frozenRotation", &Rigidbody::frozenRotation);
}

void Rigidbody::OnCreate() { PhysicsSystem::Add(*this); }

}  // namespace Runtime
