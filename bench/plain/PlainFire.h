#pragma once

#include <span>
#include <vector>

#include "fire/grid/KovMeshGridExtractor.h"
#include "runtime/core/Random.h"

/// The fire's two expensive steps written the obvious way. The benchmarks time the real ones
/// against these, and the tests demand the same results.
namespace PlainFire {

using Grid = Kovenza::Engine::Systems::FireSystem::Model::KovGridInfo;
using MeshData = Kovenza::Engine::Systems::FireSystem::KovMeshGridExtractor::MeshData;

/// Takes every sample of every triangle. The vertices must be finite.
Grid GenerateGrid(std::span<const MeshData> meshes, Runtime::Vec3 cellCounts, float resolution);

/// Visits every neighbour of every cell that is hot or smoky.
class Spreader {
 public:
  Spreader(Grid& grid, Runtime::Random random);

  bool SpreadFire(float hitDelta);

 private:
  bool VisitCell(int index, float hitDelta);
  void Burn(int index, float amount);

  Grid& _grid;
  Runtime::Random _random;
  std::vector<std::uint8_t> _processed;
  std::vector<std::pair<int, float>> _group;
};

}  // namespace PlainFire
