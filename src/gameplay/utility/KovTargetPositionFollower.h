#pragma once

#include "runtime/scene/Transform.h"

namespace Kovenza::Engine {

/// Trails a target at an offset, as a camera does, without turning.
class KovTargetPositionFollower : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTargetPositionFollower>& type);

  /// The steep view from behind.
  void ResetCamera();
  /// A flatter view from further back; each call steps back again.
  void SetCamera();

  Runtime::Ref<Runtime::Transform> Target;
  Runtime::Vec3 Offset;  ///< In world space.

 protected:
  void OnLateFrame() override;

 private:
  Runtime::Vec3 _velocity;
};

}  // namespace Kovenza::Engine
