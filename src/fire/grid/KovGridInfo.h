#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "fire/grid/KovSharedValue.h"
#include "runtime/core/Math.h"

namespace Runtime {
template <class T>
class TypeBuilder;
}

namespace Kovenza::Engine::Systems::FireSystem::Model {

/// A cell's number along each axis.
using AxisIndexes = glm::ivec3;

/// The box of cells on which a fire burns. Positions are in grid space: world units on the world's
/// axes, measured from the fire creator.
///
/// Once a spreader runs, its worker and the main thread share the grid without a lock. They change
/// only `KovSharedValue`s, and the main thread may see a pass half done.
class KovGridInfo {
 public:
  /// The hit point of a cold cell. Heat lowers it.
  static constexpr float HitPointTreshold = 50;
  /// Below this a cell burns its neighbours.
  static constexpr float HotHitPoint = 5;
  static constexpr float IgnitedHitPoint = -25;
  /// At or below this a cell heats up no further.
  static constexpr float HottestHitPoint = -30;
  static constexpr float FullLifeTime = 100;
  /// Smoke above this is shown, and vented by border cells.
  static constexpr float SmokeEmitTreshold = 1;
  /// The most cells a grid may have: half a gigabyte, or a cube of 128 units.
  static constexpr int MaxCellCount = 1 << 24;

  /// The cells of one mesh. `meshToNodeMapping` holds the same as a map.
  struct MeshMapping {
    int Key = 0;
    std::vector<int> Value;
  };

  /// The keys of a grid file; see docs/saves/fire-grid.md.
  static void Describe(Runtime::TypeBuilder<KovGridInfo>& type);

  /// The number of cells in a grid of these lengths; none when there can be no such grid.
  static std::optional<int> CountCells(AxisIndexes lengths);

  /// The cell along one axis that is nearest to `v`, halves going to the even one. It is at most
  /// `dimension`, but negative before `min`. None when the quotient is no 32-bit number.
  static std::optional<int> GetIndex(float v, float min, float width, int dimension);

  /// Sizes the per-cell arrays, all zero. Throws when there can be no such grid.
  void InitializeDimensions(int x, int y, int z);
  /// Derives the index lists, `borderEmit` and `meshBurnAmount` of a filled grid.
  void EndInitialization();
  /// Throws unless every array fits the lengths and every index is in range.
  void Validate() const;

  AxisIndexes GetLengths() const { return {xLength, yLength, zLength}; }
  int GetCellCount() const {
    return Wrap(Unsigned(xLength) * Unsigned(yLength) * Unsigned(zLength));
  }
  /// Arithmetic alone: a cell outside the grid gives an index of no meaning, and a huge one wraps.
  int IndexOf(int xIndex, int yIndex, int zIndex) const {
    return Wrap(Unsigned(xIndex) +
                Unsigned(xLength) * (Unsigned(yIndex) + Unsigned(yLength) * Unsigned(zIndex)));
  }
  int IndexOf(AxisIndexes cell) const { return IndexOf(cell.x, cell.y, cell.z); }
  AxisIndexes GetDimensionIndexes(int index) const;
  /// Does not check that the offset stays inside the grid.
  int GetNeighbourIndex(int index, int x, int y, int z) const {
    return Wrap(Unsigned(index) + Unsigned(IndexOf(x, y, z)));
  }

  /// `GetIndex` on each axis.
  std::optional<AxisIndexes> GetAxisIndexesOfLocalPosition(Runtime::Vec3 position) const;
  /// None for a position that is invalid or before the grid's minimum corner.
  std::optional<int> GetGridIndexOfLocalPosition(Runtime::Vec3 position) const;

  /// Calls `visit(cell)` for the grid's cells within `reach` of `center` on every axis, x
  /// outermost.
  template <class Visit>
  void ForEachCellAround(AxisIndexes center, int reach, Visit visit) const {
    using Wide = glm::vec<3, std::int64_t>;
    const Wide first = glm::max(Wide(center) - Wide(reach), Wide(0));
    const Wide last = glm::min(Wide(center) + Wide(reach), Wide(GetLengths() - 1));
    for (auto x = first.x; x <= last.x; ++x) {
      for (auto y = first.y; y <= last.y; ++y) {
        for (auto z = first.z; z <= last.z; ++z) visit(AxisIndexes(x, y, z));
      }
    }
  }

  /// Ignites every cell within `circle` cells of a position, flammable or not.
  void FireLocalPosition(Runtime::Vec3 position, int circle);
  /// Cools every cell within `range` cells of a position in grid space: by `amount` at the centre,
  /// by half of it `range` cells away.
  void CoolWorldPosition(Runtime::Vec3 position, float amount, int range);
  /// Whether the position's cell or one next to it is below 0, whatever the radius.
  bool CheckLocalPositionIsOnFire(Runtime::Vec3 position, int radius) const;
  /// Whether a world position lies strictly inside the meshes' bounds.
  bool IsInsideTheGrid(Runtime::Vec3 position) const;

  Runtime::Vec3 GetCachedPositionAt(int index) const { return positions.at(index); }
  /// The cell's share of the way from `mins` to `maxs`.
  Runtime::Vec3 GetPositionAt(int index) const;
  /// Up to one cell's size further along each axis. Main thread only.
  Runtime::Vec3 GetCachedRandomPositionAt(int index) const;
  Runtime::Vec3 GetRandomPositionAt(int index) const;

  void SetFlammable(int xIndex, int yIndex, int zIndex, bool isFlammable);

  /// Together these accept the cells on the twelve edges of the grid's box.
  bool CheckEdgeXAxis(int index, int axisIndex) const;
  bool CheckEdgeYAxis(int index, int axisIndex) const;
  bool CheckEdgeZAxis(int index, int axisIndex, int yAxisIndex) const;

  bool isFireStarted = false;    ///< Main thread only.
  Runtime::Vec3 referencePoint;  ///< The creator's world position when it took the grid into use.
  Runtime::Vec3 pivotPoint;      ///< Its origin in the world at that time.

  int xLength = 0, yLength = 0, zLength = 0;
  Runtime::Vec3 mins, maxs, maxsMinsDif;  ///< The bounds of the meshes' vertices.
  Runtime::Vec3 cellSize;
  float resolution = 0;  ///< The spacing of `positions`, which is not quite `cellSize`.

  // One element per cell.
  std::vector<Runtime::Vec3> positions;
  std::vector<std::uint8_t> flammable;     ///< A mesh's surface passes through the cell.
  std::vector<std::uint8_t> fireSpreaded;  ///< Only grid files have a use for it.
  /// Burning at 0 and below. Both threads write it; whoever lowers it other than by
  /// `FireLocalPosition` then raises `ignitions`.
  std::vector<KovSharedValue<float>> hitPoint;
  std::vector<KovSharedValue<float>> lifeTime;  ///< The fuel that is left.
  std::vector<KovSharedValue<float>> smoke;
  std::vector<KovSharedValue<bool>> borderEmit;  ///< The cell owes the display one puff of smoke.

  std::vector<int> flammableIndexes;  ///< Ascending.
  std::unordered_set<int> flammableIndexesHashSet;
  std::vector<int> borderIndexes;  ///< The four sides and the top, ascending.

  /// For each mesh index, the cells that the mesh covers, in the order its triangles hit them.
  std::map<int, std::vector<int>> meshToNodeMapping;
  /// For each mesh index, from 0 (untouched) to 1 (no fuel left).
  std::vector<KovSharedValue<float>> meshBurnAmount;

  /// Raised by every ignition, so that a spreader, which otherwise visits only the cells that its
  /// own passes heated or smoked, looks for the new fire. Not stored.
  KovChangeCount ignitions;

 private:
  static std::uint32_t Unsigned(int value) { return static_cast<std::uint32_t>(value); }
  static int Wrap(std::uint32_t value) { return static_cast<int>(value); }

  Runtime::Vec3 GetRandomOffset() const;
  bool IsInEndPlane(int index) const;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Model
