/*
 * Sets up, stores, checks and searches the box of cells on which a fire burns. A new grid is sized
 * by `InitializeDimensions`, then filled, and needs `EndInitialization` last, since that derives
 * the index lists from the filled arrays. A stored grid gets its fields through the keys of
 * `Describe`, and `Validate` tells whether they fit together. Positions become cells through
 * `GetIndex`, axis by axis, and `ForEachCellAround` trims what reaches past the box, so igniting,
 * cooling and testing also work at the border.
 */
#include "fire/grid/KovGridInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/reflection/TypeBuilder.h"

namespace Kovenza::Engine::Systems::FireSystem::Model {

using Runtime::Vec3;

namespace {

// On an axis of length 1 the single cell is both ends.
bool IsAtEnd(int axisIndex, int length) { return axisIndex == 0 || axisIndex == length - 1; }

bool IsBetween(float value, float min, float max) { return min < value && value < max; }

using Keys = Runtime::TypeBuilder<KovGridInfo>;

/// Declares a list that is stored as another kind of list.
template <class Stored, class List>
void DeclareAs(Keys& keys, const char* name, List KovGridInfo::* field) {
  keys.Property(
      name,
      [field](const KovGridInfo& grid) {
        return Stored((grid.*field).begin(), (grid.*field).end());
      },
      [field](KovGridInfo& grid, Stored list) { grid.*field = List(list.begin(), list.end()); },
      Runtime::Mark::Editable);
}

template <class Value>
void Declare(Keys& keys, const char* name, Value KovGridInfo::* field) {
  // The tests go by type, not by field: `fireSpreaded` is stored like `flammable`, and `lifeTime`,
  // `smoke` and `meshBurnAmount` like `hitPoint`.
  if constexpr (std::is_same_v<Value, decltype(KovGridInfo::flammable)> ||
                std::is_same_v<Value, decltype(KovGridInfo::borderEmit)>) {
    DeclareAs<std::vector<bool>>(keys, name, field);
  } else if constexpr (std::is_same_v<Value, decltype(KovGridInfo::hitPoint)>) {
    DeclareAs<std::vector<float>>(keys, name, field);
  } else if constexpr (std::is_same_v<Value, decltype(KovGridInfo::flammableIndexesHashSet)>) {
    // The ordered set gives ascending indexes, whatever the order in the hash set.
    DeclareAs<std::set<int>>(keys, name, field);
  } else if constexpr (std::is_same_v<Value, decltype(KovGridInfo::meshToNodeMapping)>) {
    // Its two keys add up rather than replace each other.
    const auto add = [field](KovGridInfo& grid, Value later) {
      // `merge` takes over only the meshes that `later` lacks, so the later key wins where both
      // have one: {0: [1], 2: [5]} followed by {0: [4]} becomes {0: [4], 2: [5]}.
      later.merge(grid.*field);
      grid.*field = std::move(later);
    };
    keys.Property(name, field, add, Runtime::Mark::Editable);
  } else {
    keys.Field(name, field);
  }
}

}  // namespace

// Each stored field has two keys, so a new one needs a line in both blocks.
void KovGridInfo::Describe(Keys& type) {
  const auto key = [&](const char* name, auto field) { Declare(type, name, field); };
  key("IsFireStarted", &KovGridInfo::isFireStarted);
  key("Flammable", &KovGridInfo::flammable);
  key("BorderEmit", &KovGridInfo::borderEmit);
  key("FireSpreaded", &KovGridInfo::fireSpreaded);
  key("Resolution", &KovGridInfo::resolution);
  key("HitPoint", &KovGridInfo::hitPoint);
  key("LifeTime", &KovGridInfo::lifeTime);
  key("MeshBurnAmount", &KovGridInfo::meshBurnAmount);
  key("Smoke", &KovGridInfo::smoke);
  key("MeshToNodeMapping", &KovGridInfo::meshToNodeMapping);
  key("FlammableIndexes", &KovGridInfo::flammableIndexes);
  key("FlammableIndexesHashSet", &KovGridInfo::flammableIndexesHashSet);
  key("XLength", &KovGridInfo::xLength);
  key("YLength", &KovGridInfo::yLength);
  key("ZLength", &KovGridInfo::zLength);
  key("BorderIndexes", &KovGridInfo::borderIndexes);
  key("CellSize", &KovGridInfo::cellSize);
  key("Maxs", &KovGridInfo::maxs);
  key("MaxsMinsDif", &KovGridInfo::maxsMinsDif);
  key("Mins", &KovGridInfo::mins);
  key("PivotPoint", &KovGridInfo::pivotPoint);
  key("Positions", &KovGridInfo::positions);
  key("ReferencePoint", &KovGridInfo::referencePoint);

  // Stored grids hold every value twice, and in this order.
  key("isFireStarted", &KovGridInfo::isFireStarted);
  key("referencePoint", &KovGridInfo::referencePoint);
  key("resolution", &KovGridInfo::resolution);
  key("xLength", &KovGridInfo::xLength);
  key("yLength", &KovGridInfo::yLength);
  key("zLength", &KovGridInfo::zLength);
  key("mins", &KovGridInfo::mins);
  key("maxs", &KovGridInfo::maxs);
  key("maxsMinsDif", &KovGridInfo::maxsMinsDif);
  key("flammable", &KovGridInfo::flammable);
  key("flammableIndexes", &KovGridInfo::flammableIndexes);
  key("flammableIndexesHashSet", &KovGridInfo::flammableIndexesHashSet);
  key("hitPoint", &KovGridInfo::hitPoint);
  key("lifeTime", &KovGridInfo::lifeTime);
  key("smoke", &KovGridInfo::smoke);
  key("fireSpreaded", &KovGridInfo::fireSpreaded);
  key("borderIndexes", &KovGridInfo::borderIndexes);
  key("borderEmit", &KovGridInfo::borderEmit);
  key("positions", &KovGridInfo::positions);
  key("meshBurnAmount", &KovGridInfo::meshBurnAmount);
  key("cellSize", &KovGridInfo::cellSize);
  key("pivotPoint", &KovGridInfo::pivotPoint);
  key("meshToNodeMapping", &KovGridInfo::meshToNodeMapping);
}

std::optional<int> KovGridInfo::CountCells(AxisIndexes lengths) {
  // The product of three ints can overflow an int but not a double, and up to the limit it is
  // exact: 256 x 256 x 256 is just allowed.
  const double count = static_cast<double>(lengths.x) * lengths.y * lengths.z;
  // The lengths are tested one by one because two negative ones give a positive product: -2 x -3 x
  // 4 is 24.
  if (std::min({lengths.x, lengths.y, lengths.z}) < 1 || count > MaxCellCount) return std::nullopt;
  return static_cast<int>(count);
}

std::optional<int> KovGridInfo::GetIndex(float v, float min, float width, int dimension) {
  constexpr float IntLimit = 0x1p31f;
  // With a minimum of 0 and a width of 1, 2.5 goes to cell 2 and 3.5 to cell 4.
  const float rounded = std::rint((v - min) / width);
  // Written as a negation so that NaN, for which both comparisons fail, is refused too. A width of
  // 0 ends here as NaN or infinity. Converting such a value to int would be undefined.
  if (!(rounded >= -IntLimit && rounded < IntLimit)) return std::nullopt;
  return std::min(static_cast<int>(rounded), dimension);
}

void KovGridInfo::InitializeDimensions(int x, int y, int z) {
  // Checked before anything is changed, so a refused size leaves the grid as it was.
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
  // 0 stands for "not set yet" until `EndInitialization` makes flammable cells cold.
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
      // A hit point other than 0 that was filled in beforehand is kept. Cells that are not
      // flammable stay at 0.
      if (hitPoint[index] == 0) {
        hitPoint[index] = HitPointTreshold;
        fireSpreaded[index] = false;
      }
    }
    // Smoke does not vent through the floor.
    const AxisIndexes cell = GetDimensionIndexes(index);
    // In a grid of 3 x 3 x 3 this takes 25 cells, all but the centre and the middle of the floor.
    if (IsAtEnd(cell.x, xLength) || IsAtEnd(cell.z, zLength) || cell.y == yLength - 1) {
      borderIndexes.push_back(index);
    }
  }
  flammableIndexesHashSet = {flammableIndexes.begin(), flammableIndexes.end()};
  borderEmit.assign(GetCellCount(), false);
  // The map is ordered, so its last key is the highest mesh index. Meshes 0 and 3 give four
  // elements, those of 1 and 2 unused, and a mesh index can be used directly as a subscript.
  meshBurnAmount.assign(meshToNodeMapping.empty()
                            ? 0
                            : static_cast<std::size_t>(meshToNodeMapping.rbegin()->first) + 1,
                        0);
}

void KovGridInfo::Validate() const {
  // The cell count comes first, as all later checks measure against it.
  const std::optional<int> cells = CountCells(GetLengths());
  if (!cells) throw Runtime::Error("No grid has {} x {} x {} cells", xLength, yLength, zLength);

  for (const std::size_t size :
       {positions.size(), flammable.size(), fireSpreaded.size(), hitPoint.size(), lifeTime.size(),
        smoke.size(), borderEmit.size()}) {
    if (std::cmp_not_equal(size, *cells)) {
      throw Runtime::Error("An array has {} elements for {} cells", size, *cells);
    }
  }

  const auto checkCells = [&](const auto& indexes) {
    for (const int index : indexes) {
      if (index < 0 || index >= *cells) throw Runtime::Error("There is no cell {}", index);
    }
  };
  checkCells(flammableIndexes);
  checkCells(flammableIndexesHashSet);
  checkCells(borderIndexes);
  for (const auto& [mesh, meshCells] : meshToNodeMapping) {
    // The display uses mesh indexes as subscripts of `meshBurnAmount` without a check of its own.
    if (mesh < 0 || mesh >= std::ssize(meshBurnAmount)) {
      throw Runtime::Error("Mesh {} has no burn amount", mesh);
    }
    checkCells(meshCells);
  }
}

AxisIndexes KovGridInfo::GetDimensionIndexes(int index) const {
  // Multiplied in 64 bits, since the product may not fit an int. The test below also keeps the
  // divisions from meeting a zero.
  const std::int64_t wide = std::int64_t{xLength} * yLength;
  if (xLength < 1 || wide < 1 || wide > std::numeric_limits<int>::max()) {
    throw Runtime::Error("The fire grid has no cells of {} x {}", xLength, yLength);
  }
  const int plane = static_cast<int>(wide);
  // With lengths of 4 and 3 along x and y a plane has 12 cells, and index 17 gives (1, 1, 1);
  // `IndexOf` leads back by 1 + 4 * (1 + 3 * 1). The index itself is not checked.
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
  // Beyond the far end a position gets the last cell, but before the minimum the number turns
  // negative, and `IndexOf` would make some other cell of it. Up to half a cell before the minimum
  // still rounds to 0.
  if (!cell || std::min({cell->x, cell->y, cell->z}) < 0) return std::nullopt;
  return IndexOf(*cell);
}

void KovGridInfo::FireLocalPosition(Vec3 position, int circle) {
  const auto center = GetAxisIndexesOfLocalPosition(position);
  if (!center) return;
  // Sets the value outright, so a cell already hotter than -25 goes back up to it.
  ForEachCellAround(*center, circle,
                    [&](AxisIndexes cell) { hitPoint[IndexOf(cell)] = IgnitedHitPoint; });
  // Comes after the cells are set: a spreader told earlier could look before the new fire is
  // there.
  ignitions.Raise();
}

void KovGridInfo::CoolWorldPosition(Vec3 position, float amount, int range) {
  const auto center = GetAxisIndexesOfLocalPosition(position);
  if (!center) return;
  // Twice the range, so that half the amount is left `range` cells away: with a range of 4, a
  // distance of 4 gives 1 - 4/8. Even the corners, 1.73 times as far, keep about 0.13, so cooling
  // never turns into heating. The lower limit of 1 avoids 0/0 at the centre when the range is 0.
  const float fadeDistance = 2 * static_cast<float>(std::max(range, 1));
  ForEachCellAround(*center, range, [&](AxisIndexes cell) {
    const float cooling = amount * (1 - glm::distance(Vec3(cell), Vec3(*center)) / fadeDistance);
    // Works on the current value in one call because the spreader's thread writes hit points as
    // well. Cooling ends at the cold value of 50.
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
  // The bounds are in grid space; the reference point moves them into the world.
  const Vec3 min = referencePoint + mins;
  const Vec3 max = referencePoint + maxs;
  return IsBetween(position.x, min.x, max.x) && IsBetween(position.y, min.y, max.y) &&
         IsBetween(position.z, min.z, max.z);
}

Vec3 KovGridInfo::GetPositionAt(int index) const {
  // Divides by the length, not by the last index, so no cell reaches `maxs`: with 4 cells from 0
  // to 8, the last one is at 6. Both sides become floats first, as whole-number division would
  // give 0.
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
  // Clamping changes a cell only if it lies outside. Unchecked, x = 4 in a grid 4 cells wide would
  // mark the first cell of the next row.
  if (cell != glm::clamp(cell, AxisIndexes(0), GetLengths() - 1)) {
    throw Runtime::ArgumentError("The fire grid has no cell {}, {}, {}", xIndex, yIndex, zIndex);
  }
  // `flammableIndexes` does not follow; `EndInitialization` has to run afterwards to rebuild it.
  flammable[IndexOf(cell)] = isFlammable;
}

bool KovGridInfo::CheckEdgeXAxis(int index, int axisIndex) const {
  return IsAtEnd(axisIndex, xLength) && IsInEndPlane(index);
}

bool KovGridInfo::CheckEdgeYAxis(int index, int axisIndex) const {
  return IsAtEnd(axisIndex, yLength) && IsInEndPlane(index);
}

bool KovGridInfo::CheckEdgeZAxis(int index, int axisIndex, int yAxisIndex) const {
  // With the cell's z as `axisIndex`, leaving out 0 loses nothing: an x end at z = 0 already
  // passes `CheckEdgeXAxis`.
  return axisIndex != 0 && IsAtEnd(GetDimensionIndexes(index).x, xLength) &&
         IsAtEnd(yAxisIndex, yLength);
}

Vec3 KovGridInfo::GetRandomOffset() const {
  Runtime::Random& random = Runtime::Random::Current();
  // Braces fix the order of the draws as x, y, z; as arguments in parentheses they could be drawn
  // in any order.
  return cellSize * Vec3{random.Value(), random.Value(), random.Value()};
}

// The first plane is z = 0: index xLength · yLength already lies in the second.
bool KovGridInfo::IsInEndPlane(int index) const {
  return IsAtEnd(GetDimensionIndexes(index).z, zLength);
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Model
