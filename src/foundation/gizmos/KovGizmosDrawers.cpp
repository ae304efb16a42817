/*
 * Implements the concrete gizmo drawers, each of which describes its own fields and draws in
 * OnGizmos once the base has let the pass through. Two draw the shared vertical marker, one joins
 * consecutive points and one draws a sphere. The collider marker is built in local space and
 * transformed, while the others hand their coordinates to the gizmo calls as they are.
 */
#include "foundation/gizmos/KovGizmosDrawers.h"

#include "runtime/graphics/Gizmos.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Gizmos {
namespace {

using Runtime::Vec3;
using Runtime::Gizmos::DrawLine;

/// Long enough to be found from anywhere in a scene.
constexpr Vec3 MarkerLine{0, 1000, 0};

}  // namespace

void KovBoxColliderBoundsCenterGizmos::Describe(
    Runtime::TypeBuilder<KovBoxColliderBoundsCenterGizmos>& type) {
  // Base names the class that describes the two drawing switches, so the fields listed here are
  // just those this class adds.
  type.Base<KovGizmosDrawerBase>()
      .Field("color", &KovBoxColliderBoundsCenterGizmos::Color)
      .Field("boxCollider", &KovBoxColliderBoundsCenterGizmos::BoxCollider);
}

void KovBoxColliderBoundsCenterGizmos::OnGizmos() {
  if (!BoxCollider) return;
  // The centre is in local space, and the marker is added there too: the line tilts with the
  // object and, at a vertical scale of 2, is 4000 units long instead of 2000.
  const Vec3 center = BoxCollider->GetCenter();
  DrawLine(GetTransform().TransformPoint(center - MarkerLine),
           GetTransform().TransformPoint(center + MarkerLine), Color);
}

void KovLastPositionsLineGizmosDrawer::Describe(
    Runtime::TypeBuilder<KovLastPositionsLineGizmosDrawer>& type) {
  type.Base<KovGizmosDrawerBase>().Field("color", &KovLastPositionsLineGizmosDrawer::Color);
}

void KovLastPositionsLineGizmosDrawer::OnGizmos() {
  // Starts at 1 because each step joins a point to the one before it: four positions give three
  // lines, and fewer than two give none.
  for (std::size_t i = 1; i < LastPositions.size(); ++i) {
    DrawLine(LastPositions[i - 1], LastPositions[i], Color);
  }
}

void KovLineDrawerOnPositionsGizmos::Describe(
    Runtime::TypeBuilder<KovLineDrawerOnPositionsGizmos>& type) {
  type.Base<KovGizmosDrawerBase>()
      .Field("color", &KovLineDrawerOnPositionsGizmos::Color)
      .Field("positions", &KovLineDrawerOnPositionsGizmos::Positions);
}

void KovLineDrawerOnPositionsGizmos::OnGizmos() {
  // Runs upwards only, 1000 units from the position itself, with no transform applied.
  for (const Vec3& position : Positions) DrawLine(position, position + MarkerLine, Color);
}

void KovSphereGizmosDrawer::Describe(Runtime::TypeBuilder<KovSphereGizmosDrawer>& type) {
  type.Base<KovGizmosDrawerBase>()
      .Field("isWireframe", &KovSphereGizmosDrawer::IsWireframe)
      .Field("color", &KovSphereGizmosDrawer::Color)
      .Field("center", &KovSphereGizmosDrawer::Center)
      .Field("radius", &KovSphereGizmosDrawer::Radius);
}

void KovSphereGizmosDrawer::OnGizmos() {
  if (Radius <= 0) return;
  // Comes after the radius check, so Center keeps its last value while the radius is 0 or less.
  Center = GetTransform().GetPosition();
  DrawSphere(Center, Radius);
}

// Takes the centre and radius as arguments, and only the style and colour from the object.
void KovSphereGizmosDrawer::DrawSphere(Vec3 center, float radius) {
  if (IsWireframe) {
    Runtime::Gizmos::DrawWireSphere(center, radius, Color);
  } else {
    Runtime::Gizmos::DrawSphere(center, radius, Color);
  }
}

}  // namespace Kovenza::Engine::Gizmos
