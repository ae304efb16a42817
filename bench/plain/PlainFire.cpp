/*
 * Builds a fire grid from triangle meshes and spreads fire and smoke through it, one pass per
 * call. `GenerateGrid` marks the cells that triangles touch as flammable and lists them by mesh;
 * `Spreader` then changes that same grid in place. Cells are visited in index order and see what
 * earlier cells of the pass have changed, so the loop order and the order of random draws are part
 * of the result.
 */
#include "plain/PlainFire.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlainFire {

using Runtime::Vec3;

namespace {

Vec3 Round(Vec3 v) { return {std::rint(v.x), std::rint(v.y), std::rint(v.z)}; }

int IndexAt(const Grid& grid, Vec3 p) {
  return grid.IndexOf(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.z));
}

// Corners are in cell units. Each sample copies the hit points and lifetime of the cell at
// `cornerA`.
void FillTriangle(Grid& grid, Vec3 cornerA, Vec3 cornerB, Vec3 cornerC, int mesh,
                  std::vector<int>& lastMeshOfCell) {
  const int source = IndexAt(grid, cornerA);
  for (float a = 0; a <= 0.99f; a += 0.01f) {
    for (float b = 0; b <= 0.99f && a + b <= 0.99f; b += 0.01f) {
      // The weights add up to 0.99, and `IndexAt` truncates: with all three corners at 10, a
      // sample lands at 9.9 and so in cell 9.
      const int cell = IndexAt(grid, cornerA * a + cornerB * b + cornerC * (0.99f - (a + b)));
      grid.flammable[cell] = true;
      grid.hitPoint[cell] = grid.hitPoint[source];
      grid.lifeTime[cell] = grid.lifeTime[source];
      grid.smoke[cell] = 0;
      grid.fireSpreaded[cell] = false;
      // Lists a cell once per mesh, however many samples hit it. One marker per cell is enough
      // because the meshes are filled one after another.
      if (lastMeshOfCell[cell] != mesh) {
        lastMeshOfCell[cell] = mesh;
        grid.meshToNodeMapping[mesh].push_back(cell);
      }
    }
  }
}

}  // namespace

Grid GenerateGrid(std::span<const MeshData> meshes, Vec3 cellCounts, float resolution) {
  Grid grid;
  grid.mins = Vec3(std::numeric_limits<float>::max());
  grid.maxs = -grid.mins;
  for (const MeshData& mesh : meshes) {
    for (const Vec3& vertex : mesh.vertices) {
      grid.mins = glm::min(grid.mins, vertex);
      grid.maxs = glm::max(grid.maxs, vertex);
    }
  }
  grid.maxsMinsDif = grid.maxs - grid.mins;
  // The added 1 keeps the size above zero on a flat axis. An extent of 20 with 50 cells gives 21 /
  // 50 = 0.42, then round(20 / 0.42) = 48 as the last index and 49 cells.
  grid.cellSize = (grid.maxsMinsDif + 1.0f) / cellCounts;
  grid.resolution = resolution;
  const Vec3 dimensions = Round(grid.maxsMinsDif / grid.cellSize);
  const glm::ivec3 lengths(dimensions + 1.0f);
  grid.InitializeDimensions(lengths.x, lengths.y, lengths.z);
  std::ranges::fill(grid.hitPoint, 50.0f);
  std::ranges::fill(grid.lifeTime, 100.0f);

  std::vector<int> lastMeshOfCell(grid.GetCellCount(), -1);
  for (int mesh = 0; mesh < std::ssize(meshes); ++mesh) {
    std::vector<Vec3> corners;
    for (const Vec3& vertex : meshes[mesh].vertices) {
      corners.push_back(glm::min(Round((vertex - grid.mins) / grid.cellSize), dimensions));
    }
    const std::vector<int>& list = meshes[mesh].triangles;
    for (std::size_t i = 0; i < list.size(); i += 3) {
      FillTriangle(grid, corners[list[i]], corners[list[i + 1]], corners[list[i + 2]], mesh,
                   lastMeshOfCell);
    }
  }

  for (int index = 0; index < grid.GetCellCount(); ++index) {
    grid.positions[index] = grid.mins + Vec3(grid.GetDimensionIndexes(index)) * resolution;
  }
  return grid;
}

// Keeps a reference to the grid, which must outlive the spreader and keep its cell count, since
// `_processed` is sized here.
Spreader::Spreader(Grid& grid, Runtime::Random random)
    : _grid(grid), _random(random), _processed(grid.GetCellCount()) {}

bool Spreader::SpreadFire(float hitDelta) {
  bool wasAnyHot = false;
  // `|=` does not short-circuit, so cells after the first hot one are still visited.
  for (int index = 0; index < _grid.GetCellCount(); ++index)
    wasAnyHot |= VisitCell(index, hitDelta);

  for (const int index : _grid.borderIndexes) {
    if (_grid.smoke[index] <= 1) continue;
    _grid.smoke[index] = _grid.smoke[index] - 0.25f;
    _grid.borderEmit[index] = true;
  }
  for (const auto& [mesh, cells] : _grid.meshToNodeMapping) {
    float sum = 0;
    for (const int index : cells) sum += _grid.lifeTime[index];
    // Full life is 100 a cell: two cells at 100 and 50 give 1 - 150 / 200 = 0.25 burnt.
    _grid.meshBurnAmount[mesh] = 1 - sum / (static_cast<float>(cells.size()) * 100);
  }
  _processed.assign(_processed.size(), false);
  return wasAnyHot;
}

bool Spreader::VisitCell(int index, float hitDelta) {
  if (_grid.hitPoint[index] >= 5 && _grid.smoke[index] <= 0) return false;
  const glm::ivec3 cell = _grid.GetDimensionIndexes(index);
  // Offsets are clipped at the grid's edge: from -1 inside, from 0 in the first cell.
  const glm::ivec3 first = glm::max(cell - 1, 0) - cell;
  const glm::ivec3 last = glm::min(cell + 1, _grid.GetLengths() - 1) - cell;
  const bool isHot = _grid.hitPoint[index] < 5;
  // Read before any burning, so if smoke is averaged below, the mean overwrites what this cell
  // gains by burning itself.
  const float smoke = _grid.smoke[index];
  _group.clear();
  _group.emplace_back(index, smoke);

  for (int dx = first.x; dx <= last.x; ++dx) {
    for (int dy = first.y; dy <= last.y; ++dy) {
      for (int dz = first.z; dz <= last.z; ++dz) {
        const int n = _grid.GetNeighbourIndex(index, dx, dy, dz);
        // The cell itself is among the candidates. `_processed` lets each cell burn once a pass,
        // however many hot neighbours it has.
        if (isHot && _grid.flammable[n] && !_processed[n]) {
          Burn(n, hitDelta * static_cast<float>(_random.Range(0, 300)) / 100);
        }
        if (smoke > 0 && !_grid.flammable[n] && n != index) _group.emplace_back(n, _grid.smoke[n]);
      }
    }
  }

  if (_group.size() >= 2) {
    float sum = 0;
    for (const auto& [member, value] : _group) sum += value;
    // Shares smoke without changing its total: 1 beside three clear cells becomes 0.25 in each.
    const float mean = sum / static_cast<float>(_group.size());
    for (const auto& [member, value] : _group) _grid.smoke[member] = mean;
  }
  return isHot;
}

void Spreader::Burn(int index, float amount) {
  // Tested before subtracting, so the value can end a little below -30 and then stays there.
  if (_grid.hitPoint[index] > -30) _grid.hitPoint[index] = _grid.hitPoint[index] - amount;
  if (_grid.lifeTime[index] > 0) {
    _grid.lifeTime[index] = std::clamp(_grid.lifeTime[index] - amount, 0.0f, 100.0f);
  }
  _processed[index] = true;
  _grid.smoke[index] = _grid.smoke[index] + 0.25f;
}

}  // namespace PlainFire
