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
    : _grid(grid), _random(random), _processed(grid.GetCellCount()), _places(Locate(grid)) {}

auto KovFireSpreadPass::Locate(const KovGridInfo& grid) -> std::vector<Place> {
  std::vector<Place> places(grid.GetCellCount(), Place::Edge);
  for (int z = 1; z < grid.zLength - 1; ++z) {
    for (int y = 1; y < grid.yLength - 1; ++y) {
      for (int x = 1; x < grid.xLength - 1; ++x) places[grid.IndexOf(x, y, z)] = Place::OpenAir;
    }
  }
  for (int index = 0; index < grid.GetCellCount(); ++index) {
    if (!grid.flammable[index]) continue;
    grid.ForEachCellAround(grid.GetDimensionIndexes(index), 1, [&](AxisIndexes cell) {
      Place& place = places[grid.IndexOf(cell)];
      place = std::min(place, Place::Inside);
    });
  }
  return places;
}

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
    if (smoke <= 0) continue;
    switch (_places[index]) {
      case Place::OpenAir:
        ShareSmokeInOpenAir(index, smoke);
        break;
      case Place::Inside:
        ShareSmokeInside(index, smoke);
        break;
      case Place::Edge:
        ShareSmoke(_grid.GetDimensionIndexes(index), smoke);
        break;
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
  ShareSmokeAmong(_grid.IndexOf(cell), smoke, [&](auto visit) {
    _grid.ForEachCellAround(cell, 1,
                            [&](AxisIndexes neighbour) { visit(_grid.IndexOf(neighbour)); });
  });
}

void KovFireSpreadPass::ShareSmokeInside(int index, float smoke) {
  ShareSmokeAmong(index, smoke, [&](auto visit) { ForEachNeighbourInside(index, visit); });
}

// A trace of smoke reaches much of the grid within a few passes, so this is where the time goes. It
// adds in the same order as `ShareSmokeAmong`, and so rounds the same.
void KovFireSpreadPass::ShareSmokeInOpenAir(int index, float smoke) {
  const std::span smokes(_grid.smoke);
  float total = smoke;
  ForEachNeighbourInside(index, [&](int neighbour) {
    if (neighbour != index) total += smokes[neighbour];
  });
  const float mean = total / NeighbourhoodSize;
  ForEachNeighbourInside(index, [&](int neighbour) { smokes[neighbour] = mean; });
}

template <class ForEachNeighbour>
void KovFireSpreadPass::ShareSmokeAmong(int source, float smoke,
                                        ForEachNeighbour forEachNeighbour) {
  std::array<int, NeighbourhoodSize> group;
  int groupSize = 0;
  group[groupSize++] = source;
  float total = smoke;
  forEachNeighbour([&](int index) {
    if (_grid.flammable[index] || index == source) return;
    group[groupSize++] = index;
    total += _grid.smoke[index];
  });
  if (groupSize < 2) return;

  const float mean = total / static_cast<float>(groupSize);
  for (const int index : std::span(group).first(groupSize)) _grid.smoke[index] = mean;
}

template <class Visit>
void KovFireSpreadPass::ForEachNeighbourInside(int index, Visit visit) const {
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
#pragma unroll
  for (int i = 0; i < NeighbourhoodSize; ++i) {
    const int x = i / 9 - 1, y = i / 3 % 3 - 1, z = i % 3 - 1;
    visit(index + x + y * row + z * plane);
  }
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
