#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "fire/grid/KovGridInfo.h"
#include "runtime/core/Ref.h"

namespace Runtime {
class MeshRenderer;
class Transform;
}  // namespace Runtime

namespace Kovenza::Engine::Systems::FireSystem {

/// Turns meshes into a grid in which every cell that their surfaces pass through is flammable.
class KovMeshGridExtractor {
 public:
  /// The spacing of a built grid's positions, and about the size of its cells.
  static constexpr float Resolution = 0.5f;

  /// A copy of one mesh, in grid space.
  struct MeshData {
    std::vector<Runtime::Vec3> vertices;
    std::vector<int> triangles;
  };

  using Callback = std::function<void(std::shared_ptr<Model::KovGridInfo>)>;

  /// A mesh's place in the list is its mesh index.
  explicit KovMeshGridExtractor(std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshFilters);

  /// Copies the meshes as they stand around `parent` and builds their grid on a worker thread.
  /// `callback` gets it on the main thread in a later frame, even if whoever asked is gone by then.
  /// A build that fails is logged instead. The meshes' size decides the counts, not `cellCount`.
  void GenerateGridAsync(Runtime::Vec3 cellCount, const Runtime::Transform& parent,
                         Callback callback) const;
  /// The same for meshes that `CaptureMeshes` has copied.
  static void GenerateGridAsync(std::vector<MeshData> meshes, Callback callback);

  /// The meshes as they stand, in the grid space of `parent`.
  std::vector<MeshData> CaptureMeshes(const Runtime::Transform& parent) const;

  /// The `cellCounts` that give these meshes cells of about `Resolution`.
  static Runtime::Vec3 ChooseCellCounts(std::span<const MeshData> meshes);

  /// Whether `grid` could have been built from these meshes: it has as many cells each way, the
  /// same bounds, and cells for each mesh that has a triangle and for no other.
  static bool Fits(const Model::KovGridInfo& grid, std::span<const MeshData> meshes);

  /// The build itself, on any thread; only `EndInitialization` is left to do. Throws when the grid
  /// would be too large. A vertex that is not finite is logged and put in the first cell.
  static Model::KovGridInfo GenerateGrid(std::span<const MeshData> meshes, Runtime::Vec3 cellCounts,
                                         float resolution);

 private:
  std::vector<Runtime::Ref<Runtime::MeshRenderer>> _meshFilters;
};

}  // namespace Kovenza::Engine::Systems::FireSystem
