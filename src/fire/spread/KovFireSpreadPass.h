#pragma once

#include <cstdint>
#include <vector>

#include "fire/grid/KovGridInfo.h"
#include "runtime/core/Random.h"

namespace Kovenza::Engine::Systems::FireSystem {

/// The rules by which fire and smoke advance, one pass at a time, on whichever thread owns it.
class KovFireSpreadPass {
 public:
  /// The smoke that a cell gives off when it is burnt, and that a border cell vents in one pass.
  static constexpr float EmitAmount = 0.25f;

  /// The grid must be complete, and outlive this object.
  KovFireSpreadPass(Model::KovGridInfo& grid, Runtime::Random random);

  /// Hot cells burn the flammable cells around them, each once and by up to three times `hitDelta`;
  /// smoke evens out through the air and vents at the borders; the meshes' burn amounts follow.
  /// Returns whether any cell was hot.
  bool SpreadFire(float hitDelta);

 private:
  void BurnAround(Model::AxisIndexes cell, float hitDelta);
  void ApplySpread(int index, float amount);
  void EmitSmoke(int index);
  /// Where a cell lies, which decides how its smoke can be shared quickly.
  enum class Place : std::uint8_t {
    Edge,     ///< On a face of the grid, so that it lacks some of its 26 neighbours.
    Inside,   ///< It has all 26 neighbours.
    OpenAir,  ///< Inside, and neither it nor any of its neighbours is flammable.
  };

  static std::vector<Place> Locate(const Model::KovGridInfo& grid);

  void ShareSmoke(Model::AxisIndexes cell, float smoke);
  void ShareSmokeInside(int index, float smoke);
  void ShareSmokeInOpenAir(int index, float smoke);
  /// Evens out the smoke of `source`, which is `smoke`, with that of the neighbours that
  /// `forEachNeighbour(visit)` visits in order, the source among them, leaving out flammable ones.
  template <class ForEachNeighbour>
  void ShareSmokeAmong(int source, float smoke, ForEachNeighbour forEachNeighbour);
  /// Calls `visit(neighbour)` for the 27 cells around a cell that has all its neighbours, itself
  /// included, x outermost.
  template <class Visit>
  void ForEachNeighbourInside(int index, Visit visit) const;
  void VentBorders();
  void UpdateBurnAmounts();

  Model::KovGridInfo& _grid;
  Runtime::Random _random;
  std::vector<std::uint8_t> _processed;  ///< Per cell: already burnt in this pass.
  std::vector<Place> _places;            ///< Per cell.
};

}  // namespace Kovenza::Engine::Systems::FireSystem
