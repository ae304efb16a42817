#include "fire/spread/KovFireSpreadPass.h"

#include <algorithm>
#include <array>
#include <span>

namespace Kovenza::Engine::Systems::FireSystem {

using Model::AxisIndexes;
using Model::KovGridInfo;

namespace {

constexpr int MaxBurnPercent = 300;
constexpr int NeighbourhoodSize = 27;

}  // namespace

KovFireSpreadPass::KovFireSpreadPass(KovGridInfo& grid, Runtime::Random random)
    : _grid(grid), _random(random), _processed(grid.GetCellCount()) {}

bool KovFireSpreadPass::SpreadFire(float hitDelta) {
  bool wasAnyHot = false;
  const std::span hitPoints(_grid.hitPoint);
  const std::span smokes(_grid.smoke);
  for (int index = 0; index < std::ssize(hitPoints); ++index) {
    const bool isHot = hitPoints[index] < KovGridInfo::HotHitPoint;
    // Read before the cell burns itself: the mean replaces the smoke that this adds.
    const float smoke = smokes[index];
    if (isHot) {
      wasAnyHot = true;
      BurnAround(_grid.GetDimensionIndexes(index), hitDelta);
    }
    if (smoke > 0) ShareSmoke(_grid.GetDimensionIndexes(index), smoke);
  }
  VentBorders();
  UpdateBurnAmounts();
  std::ranges::fill(_processed, std::uint8_t{false});
  return wasAnyHot;
}

void KovFireSpreadPass::BurnAround(AxisIndexes cell, float hitDelta) {
  _grid.ForEachCellAround(cell, 1, [&](AxisIndexes neighbour) {
    const int index = _grid.IndexOf(neighbour);
    if (!_grid.flammable[index] || _processed[index]) return;
    ApplySpread(index, hitDelta * static_cast<float>(_random.Range(0, MaxBurnPercent)) / 100);
    EmitSmoke(index);
  });
}

void KovFireSpreadPass::ApplySpread(int index, float amount) {
  _grid.hitPoint[index].Update(
      [&](float value) { return value > KovGridInfo::HottestHitPoint ? value - amount : value; });
  if (const float fuel = _grid.lifeTime[index]; fuel > 0) {
    _grid.lifeTime[index] = std::clamp(fuel - amount, 0.0f, KovGridInfo::FullLifeTime);
  }
  _processed[index] = true;
}

void KovFireSpreadPass::EmitSmoke(int index) {
  _grid.smoke[index] = _grid.smoke[index] + EmitAmount;
}

void KovFireSpreadPass::ShareSmoke(AxisIndexes cell, float smoke) {
  const int source = _grid.IndexOf(cell);
  std::array<int, NeighbourhoodSize> group;
  int groupSize = 0;
  group[groupSize++] = source;
  float total = smoke;
  _grid.ForEachCellAround(cell, 1, [&](AxisIndexes neighbour) {
    const int index = _grid.IndexOf(neighbour);
    if (_grid.flammable[index] || index == source) return;
    group[groupSize++] = index;
    total += _grid.smoke[index];
  });
  if (groupSize < 2) return;

  const float mean = total / static_cast<float>(groupSize);
  for (const int index : std::span(group).first(groupSize)) _grid.smoke[index] = mean;
}

void KovFireSpreadPass::VentBorders() {
  for (const int index : _grid.borderIndexes) {
    if (const float smoke = _grid.smoke[index]; smoke > KovGridInfo::SmokeEmitTreshold) {
      _grid.smoke[index] = smoke - EmitAmount;
      _grid.borderEmit[index] = true;
    }
  }
}

void KovFireSpreadPass::UpdateBurnAmounts() {
  for (const auto& [mesh, cells] : _grid.meshToNodeMapping) {
    if (cells.empty()) continue;
    float fuel = 0;
    for (const int index : cells) fuel += _grid.lifeTime[index];
    _grid.meshBurnAmount[mesh] =
        1 - fuel / (static_cast<float>(cells.size()) * KovGridInfo::FullLifeTime);
  }
}

}  // namespace Kovenza::Engine::Systems::FireSystem
