#pragma once

#include <vector>

#include "foundation/gizmos/KovGizmosDrawerBase.h"

namespace Runtime {
class BoxCollider;
}

namespace Kovenza::Engine::Gizmos {

/// A tall upright line through the centre of a box collider, in the drawer's own frame.
class KovBoxColliderBoundsCenterGizmos : public KovGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KovBoxColliderBoundsCenterGizmos>& type);

  Runtime::Color Color = Runtime::Colors::Red;
  Runtime::Ref<Runtime::BoxCollider> BoxCollider;

 protected:
  void OnGizmos() override;
};

/// A trail through the points that code has recorded.
class KovLastPositionsLineGizmosDrawer : public KovGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KovLastPositionsLineGizmosDrawer>& type);

  Runtime::Color Color = Runtime::Colors::Blue;
  std::vector<Runtime::Vec3> LastPositions;

 protected:
  void OnGizmos() override;
};

/// A tall upright line on each of some points.
class KovLineDrawerOnPositionsGizmos : public KovGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KovLineDrawerOnPositionsGizmos>& type);

  Runtime::Color Color = Runtime::Colors::Red;
  std::vector<Runtime::Vec3> Positions;

 protected:
  void OnGizmos() override;
};

/// A sphere around its object.
class KovSphereGizmosDrawer : public KovGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KovSphereGizmosDrawer>& type);

  bool IsWireframe = true;
  Runtime::Color Color = Runtime::Colors::Green;
  Runtime::Vec3 Center;  ///< Where it was last drawn.
  float Radius = 0;

 protected:
  void OnGizmos() override;
  virtual void DrawSphere(Runtime::Vec3 center, float radius);
};

}  // namespace Kovenza::Engine::Gizmos
