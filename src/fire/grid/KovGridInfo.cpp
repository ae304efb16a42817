#include "fire/grid/KovGridInfo.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Error.h"
#include "runtime/core/Random.h"

namespace Kovenza::Engine::Systems::FireSystem::Model {

using Runtime::Vec3;

namespace {

bool IsAtEnd(int axisIndex, int length) { return axisIndex == 0 || axisIndex == length - 1; }

bool IsBetween(float value, float min, float max) { return min < value && value < max; }

}  // namespace

std::optional<int> KovGridInfo::CountCells(AxisIndexes lengths) {
  const double count = static_cast<double>(lengths.x) * lengths.y * lengths.z;
  if (std::min({lengths.x, lengths.y, lengths.z}) < 1 || count > MaxCellCount) return std::nullopt;
  return static_cast<int>(count);
}

std::optional<int> KovGridInfo::GetIndex(float v, float min, float width, int dimension) {
  constexpr float IntLimit = 0x1p31f;
  const float rounded = std::rint((v - min) / width);
  if (!(rounded >= -IntLimit && rounded < IntLimit)) return std::nullopt;
  return std::min(static_cast<int>(rounded), dimension);
}

void KovGridInfo::InitializeDimensions(int x, int y, int z) {
  const std::optional<int> cells = CountCells({x, y, z});
  if (!cells) {
    throw Runtime::ArgumentError("A fire grid has from 1 to {} cells, not {} x {} x {}",
                                 MaxCellCount, x, y, z);
  }
  xLength = x;
  yLength = y;
  zLength = z;
  positions.assign(*cells, Vec3());
  flammable.assign(*cells, false);
  fireSpreaded.assign(*cells, false);
  hitPoint.assign(*cells, 0);
  lifeTime.assign(*cells, 0);
  smoke.assign(*cells, 0);
}

void KovGridInfo::EndInitialization() {
  flammableIndexes.clear();
  borderIndexes.clear();
  for (int index = 0; index < GetCellCount(); ++index) {
    if (flammable[index]) {
      flammableIndexes.push_back(index);
      if (hitPoint[index] == 0) {
        hitPoint[index] = HitPointTreshold;
        fireSpreaded[index] = false;
      }
    }
    // Smoke does not vent through the floor.
    const AxisIndexes cell = GetDimensionIndexes(index);
    if (IsAtEnd(cell.x, xLength) || IsAtEnd(cell.z, zLength) || cell.y == yLength - 1) {
      borderIndexes.push_back(index);
    }
  }
  flammableIndexesHashSet = {flammableIndexes.begin(), flammableIndexes.end()};
  borderEmit.assign(GetCellCount(), false);
  meshBurnAmount.assign(meshToNodeMapping.empty() ? 0 : meshToNodeMapping.rbegin()->first + 1, 0);
}

AxisIndexes KovGridInfo::GetDimensionIndexes(int index) const {
  const int plane = xLength * yLength;
  if (plane == 0) throw Runtime::Error("The fire grid has no cells");
  return {index % xLength, index % plane / xLength, index / plane};
}

std::optional<AxisIndexes> KovGridInfo::GetAxisIndexesOfLocalPosition(Vec3 position) const {
  AxisIndexes cell;
  for (int axis = 0; axis < 3; ++axis) {
    const auto index = GetIndex(position[axis], mins[axis], cellSize[axis], GetLengths()[axis] - 1);
    if (!index) return std::nullopt;
    cell[axis] = *index;
  }
  return cell;
}

std::optional<int> KovGridInfo::GetGridIndexOfLocalPosition(Vec3 position) const {
  const auto cell = GetAxisIndexesOfLocalPosition(position);
  if (!cell || std::min({cell->x, cell->y, cell->z}) < 0) return std::nullopt;
  return IndexOf(*cell);
}

void KovGridInfo::FireLocalPosition(Vec3 position, int circle) {
  const auto center = GetAxisIndexesOfLocalPosition(position);
  if (!center) return;
  ForEachCellAround(*center, circle,
                    [&](AxisIndexes cell) { hitPoint[IndexOf(cell)] = IgnitedHitPoint; });
}

void KovGridInfo::CoolWorldPosition(Vec3 position, float amount, int range) {
  const auto center = GetAxisIndexesOfLocalPosition(position);
  if (!center) return;
  const float fadeDistance = 2 * static_cast<float>(std::max(range, 1));
  ForEachCellAround(*center, range, [&](AxisIndexes cell) {
    const float cooling = amount * (1 - glm::distance(Vec3(cell), Vec3(*center)) / fadeDistance);
    hitPoint[IndexOf(cell)].Update(
        [&](float value) { return std::min(value + cooling, HitPointTreshold); });
  });
}

bool KovGridInfo::CheckLocalPositionIsOnFire(Vec3 position, int /*radius*/) const {
  bool isOnFire = false;
  if (const auto center = GetAxisIndexesOfLocalPosition(position)) {
    ForEachCellAround(*center, 1,
                      [&](AxisIndexes cell) { isOnFire |= hitPoint[IndexOf(cell)] < 0; });
  }
  return isOnFire;
}

bool KovGridInfo::IsInsideTheGrid(Vec3 position) const {
  const Vec3 min = referencePoint + mins;
  const Vec3 max = referencePoint + maxs;
  return IsBetween(position.x, min.x, max.x) && IsBetween(position.y, min.y, max.y) &&
         IsBetween(position.z, min.z, max.z);
}

Vec3 KovGridInfo::GetPositionAt(int index) const {
  return mins + maxsMinsDif * (Vec3(GetDimensionIndexes(index)) / Vec3(GetLengths()));
}

Vec3 KovGridInfo::GetCachedRandomPositionAt(int index) const {
  return GetCachedPositionAt(index) + GetRandomOffset();
}

Vec3 KovGridInfo::GetRandomPositionAt(int index) const {
  return GetPositionAt(index) + GetRandomOffset();
}

void KovGridInfo::SetFlammable(int xIndex, int yIndex, int zIndex, bool isFlammable) {
  const AxisIndexes cell(xIndex, yIndex, zIndex);
  if (cell != glm::clamp(cell, AxisIndexes(0), GetLengths() - 1)) {
    throw Runtime::ArgumentError("The fire grid has no cell {}, {}, {}", xIndex, yIndex, zIndex);
  }
  flammable[IndexOf(cell)] = isFlammable;
}

bool KovGridInfo::CheckEdgeXAxis(int index, int axisIndex) const {
  return IsAtEnd(axisIndex, xLength) && IsInEndPlane(index);
}

bool KovGridInfo::CheckEdgeYAxis(int index, int axisIndex) const {
  return IsAtEnd(axisIndex, yLength) && IsInEndPlane(index);
}

bool KovGridInfo::CheckEdgeZAxis(int index, int axisIndex, int yAxisIndex) const {
  return axisIndex != 0 && IsAtEnd(GetDimensionIndexes(index).x, xLength) &&
         IsAtEnd(yAxisIndex, yLength);
}

Vec3 KovGridInfo::GetRandomOffset() const {
  Runtime::Random& random = Runtime::Random::Current();
  return cellSize * Vec3{random.Value(), random.Value(), random.Value()};
}

bool KovGridInfo::IsInEndPlane(int index) const {
  return IsAtEnd(GetDimensionIndexes(index).z, zLength);
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Model
