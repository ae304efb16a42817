#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class LineRenderer;
}

namespace Kovenza::HyperCasual::Engine::Helpers {

/// Keeps its object at an offset from a target, after everything else has moved. It never turns.
class KhcSmoothCameraFollow : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcSmoothCameraFollow>& type);

  bool SmoothFollow = false;
  float SmoothTime = 0.5f;  ///< Roughly the seconds it takes to catch up.
  Runtime::Vec3 FollowOffset;
  Runtime::Ref<Runtime::Transform> Target;  ///< May be empty.

 protected:
  void OnLateFrame() override;

 private:
  Runtime::Vec3 _velocity;
};

/// Keeps a canvas element over a target in the world.
class KhcTargetFollower : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcTargetFollower>& type);

 protected:
  void OnFrame() override;

 private:
  Runtime::Vec3 _offset;  ///< World units.
  Runtime::Ref<Runtime::Transform> _target;
};

/// Stretches the `LineRenderer` of its object between two transforms. Without a target there is no
/// line.
class KhcLineRendererSetter : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLineRendererSetter>& type);

  void SetTarget(Runtime::Ref<Runtime::Transform> target);

 protected:
  void OnStart() override { SetTarget(_targetPoint); }
  void OnFrame() override;

 private:
  Runtime::LineRenderer& GetLine();

  Runtime::Ref<Runtime::Transform> _startPoint;
  Runtime::Ref<Runtime::Transform> _targetPoint;
  Runtime::Ref<Runtime::LineRenderer> _lineRenderer;
  bool _isTargetNulled = false;
};

}  // namespace Kovenza::HyperCasual::Engine::Helpers
