#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "fire/grid/KovGridInfo.h"

namespace Kovenza::Engine::Systems::FireSystem {

/// Finds the cells that triangles cover, by a fixed pattern of samples on each.
///
/// A sample's cell along one axis depends only on the three corners' indexes on that axis, and the
/// small triangles of a mesh use the same few triples over and over. So each triple is sampled once
/// and kept as one bit mask of samples per slab of cells; the samples in a cell are then the
/// intersection of three masks. Large triangles, whose triples are rare, are sampled one by one.
class KovTriangleSampler {
 public:
  static constexpr int SampleCount = 5050;

  /// The corners, each inside the grid.
  using Triangle = std::array<Model::AxisIndexes, 3>;

  explicit KovTriangleSampler(const Model::KovGridInfo& grid);

  /// Lists the triangle's cells that are not listed yet, in the order its samples first hit them.
  void Add(const Triangle& triangle);

  /// Hands over the cell indexes listed so far, and starts a new list.
  std::vector<int> TakeCells();

 private:
  using SampleMask = std::array<std::uint64_t, (SampleCount + 63) / 64>;

  /// The samples that fall on one axis index.
  struct Slab {
    int axisIndex;
    SampleMask samples;
  };

  struct Hit {
    int sample;
    int cell;
  };

  void AddByMasks(const Triangle& triangle);
  void AddBySamples(const Triangle& triangle);
  const std::vector<Slab>& GetSlabs(const Triangle& triangle, int axis);
  void List(int cell);

  const Model::KovGridInfo& _grid;
  std::unordered_map<std::uint64_t, std::vector<Slab>> _slabsByCorners;
  std::vector<Hit> _hits;
  std::vector<int> _cells;
  std::vector<std::uint8_t> _isListed;
};

}  // namespace Kovenza::Engine::Systems::FireSystem
