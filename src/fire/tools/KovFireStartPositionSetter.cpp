/*
 * Two ways of choosing where a fire starts, each run by `Execute` and stored through
 * `SetFireStartPosition`. One grows a sphere until it touches a collider; the other picks a random
 * mesh vertex. When a search fails, the stored position stays.
 */
#include "fire/tools/KovFireStartPositionSetter.h"

#include <array>

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Systems::FireSystem::Initialization {

namespace {

constexpr float RadiusStep = 0.1f;
constexpr int MaxRadiusSteps = 1000;

}  // namespace

void KovFireStartPositionSetter::Describe(Runtime::TypeBuilder<KovFireStartPositionSetter>& type) {
  type.Field("fireStartPosition", &KovFireStartPositionSetter::_fireStartPosition);
}

void KovNearestColliderFireStartPositionSetter::Execute() {
  const Runtime::Vec3 position = GetTransform().GetPosition();
  std::array<Runtime::Ref<Runtime::Collider>, 1> found;
  for (int step = 0; step <= MaxRadiusSteps; ++step) {
    // The first radius that touches anything ends the search, so nearness is resolved to one step:
    // a collider 0.25 away is found at step 3, radius 0.3.
    if (Runtime::Physics::OverlapSphere(position, static_cast<float>(step) * RadiusStep, found)) {
      const Runtime::Bounds bounds = found[0]->GetBounds();
      // Clamping works per axis: 5 against bounds 1 to 3 gives 3, and a position already inside is
      // kept.
      SetFireStartPosition(glm::clamp(position, bounds.min, bounds.max));
      return;
    }
  }
}

void KovRandomMeshFilterFireStartPositionSetter::Execute() {
  const auto filter = GetComponentInChildren<Runtime::MeshRenderer>();
  if (!filter) {
    Runtime::Log::Info("Didn't found any MeshFilter to set fire start position.");
    return;
  }
  // Only the first renderer is tried, even if a later one has vertices.
  if (!filter->mesh || filter->mesh->GetVertices().empty()) return;
  const Runtime::Vec3 vertex = Runtime::Random::Current().Pick(filter->mesh->GetVertices());
  SetFireStartPosition(GetTransform().TransformPoint(vertex));
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Initialization
