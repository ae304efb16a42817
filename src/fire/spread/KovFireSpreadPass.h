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
  void ShareSmoke(Model::AxisIndexes cell, float smoke);
  void ShareSmokeInOpenAir(int index, float smoke);
  void VentBorders();
  void UpdateBurnAmounts();

  Model::KovGridInfo& _grid;
  Runtime::Random _random;
  std::vector<std::uint8_t> _processed;  ///< Per cell: already burnt in this pass.
  /// Per cell: it has all 26 neighbours, and neither it nor any of them is flammable.
  std::vector<std::uint8_t> _isOpenAir;
};

}  // namespace Kovenza::Engine::Systems::FireSystem
