#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

/// A set of world axes.
enum class Axes { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

/// Lets the physics move its object, in the form of the solid colliders at and below it. All of
/// those collide on this object's layer. However fast it goes, it does not pass through scenery.
///
/// Inside a physics step the transform holds the simulated pose. For the rest of the frame it holds
/// a pose between the last two steps, so whatever follows it moves smoothly at any frame rate.
/// Setting the transform's position or rotation puts the body there.
class Rigidbody : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  Vec3 velocity;         ///< Units per second.
  Vec3 angularVelocity;  ///< Degrees per second about the world axes.
  float mass = 1;
  float friction = 0.5f;  ///< 0 for a character, which should slide along walls.
  bool useGravity = true;
  Axes frozenPosition = Axes::None;
  Axes frozenRotation = Axes::None;

 protected:
  void OnCreate() override;
};

}  // namespace Runtime
