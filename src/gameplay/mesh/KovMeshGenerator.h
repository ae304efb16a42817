#pragma once

#include <span>

#include "runtime/core/Math.h"
#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Mesh;
}

namespace Kovenza::Engine::Drawing {
namespace Model {

struct KovMeshGeneratorMeshData {
  float RightMostPoint = 0;  ///< The largest x of the points.
  Runtime::Ref<Runtime::Mesh> Mesh;
};

}  // namespace Model

/// Turns a stroke in the x-y plane into a mesh: one thin box along each of its straight runs.
class KovMeshGenerator : public Runtime::Component {
 public:
  /// Hands the mesh to `OnMeshGenerated` and keeps nothing. Takes at least two points.
  void Generate(std::span<const Runtime::Vec2> points) const;

  Runtime::Signal<const Model::KovMeshGeneratorMeshData&> OnMeshGenerated;
};

}  // namespace Kovenza::Engine::Drawing
