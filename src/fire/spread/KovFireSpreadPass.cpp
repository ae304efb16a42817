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

std::vector<std::uint8_t> FindOpenAir(const KovGridInfo& grid) {
  std::vector<std::uint8_t> isOpenAir(grid.GetCellCount());
  for (int z = 1; z < grid.zLength - 1; ++z) {
    for (int y = 1; y < grid.yLength - 1; ++y) {
      for (int x = 1; x < grid.xLength - 1; ++x) isOpenAir[grid.IndexOf(x, y, z)] = true;
    }
  }
  for (int index = 0; index < grid.GetCellCount(); ++index) {
    if (!grid.flammable[index]) continue;
    grid.ForEachCellAround(grid.GetDimensionIndexes(index), 1,
                           [&](AxisIndexes cell) { isOpenAir[grid.IndexOf(cell)] = false; });
  }
  return isOpenAir;
}

}  // namespace

KovFireSpreadPass::KovFireSpreadPass(KovGridInfo& grid, Runtime::Random random)
    : _grid(grid),
      _random(random),
      _processed(grid.GetCellCount()),
      _isOpenAir(FindOpenAir(grid)) {}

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
    if (smoke > 0 && _isOpenAir[index]) {
      ShareSmokeInOpenAir(index, smoke);
    } else if (smoke > 0) {
      ShareSmoke(_grid.GetDimensionIndexes(index), smoke);
    }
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

// A trace of smoke reaches much of the grid within a few passes, so this is where the time goes. It
// adds in the same order as `ShareSmoke`, and so rounds the same.
void KovFireSpreadPass::ShareSmokeInOpenAir(int index, float smoke) {
  Model::KovSharedValue<float>* const center = &_grid.smoke[index];
  const std::ptrdiff_t row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  const auto forEachNeighbour = [&](auto visit) {
#pragma unroll
    for (int i = 0; i < NeighbourhoodSize; ++i) {
      const int x = i / 9 - 1, y = i / 3 % 3 - 1, z = i % 3 - 1;
      if (x != 0 || y != 0 || z != 0) visit(center[x + y * row + z * plane]);
    }
  };

  float total = smoke;
  forEachNeighbour([&](const auto& neighbour) { total += neighbour; });
  const float mean = total / NeighbourhoodSize;
  forEachNeighbour([&](auto& neighbour) { neighbour = mean; });
  *center = mean;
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
