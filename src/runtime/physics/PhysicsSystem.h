#pragma once

namespace Runtime {

class Collider;
class HingeJoint;
class Rigidbody;

/// How the frame loop and the physics components reach the simulation.
namespace PhysicsSystem {

/// Each takes part until it is destroyed.
void Add(Collider& collider);
void Add(Rigidbody& body);
void Add(HingeJoint& hinge);

/// Before a step's callbacks: puts the bodies' transforms back at their simulated poses.
void BeginStep();
/// After them: simulates, then reports trigger contacts.
void FinishStep();
/// After a frame's steps, also when it had none: shows the bodies between their last two poses.
void Interpolate();

}  // namespace PhysicsSystem
}  // namespace Runtime
