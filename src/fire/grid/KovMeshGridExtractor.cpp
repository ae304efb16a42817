/*
 * Turns mesh surfaces into a fire grid, and checks whether an existing grid still suits its
 * meshes. The meshes are first copied relative to the parent's position, so the worker needs
 * nothing from the scene. The worker measures their bounds, sizes a cold grid from them, snaps the
 * vertices to cells and lets one triangle sampler list the cells of each mesh in turn. A coroutine
 * polls for the result and hands it to the callback. The fit check shares the bounds and size
 * arithmetic with the build, so a change to it also decides which stored grids still fit.
 */
#include "fire/grid/KovMeshGridExtractor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <ranges>

#include "fire/grid/KovTriangleSampler.h"
#include "runtime/async/Workers.h"
#include "runtime/core/Log.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Systems::FireSystem {

using Model::AxisIndexes;
using Model::KovGridInfo;
using Runtime::Vec3;
using MeshData = KovMeshGridExtractor::MeshData;

namespace {

Runtime::Bounds MeasureBounds(std::span<const MeshData> meshes) {
  constexpr float Largest = std::numeric_limits<float>::max();
  // Starts inside out, so that the first finite vertex sets both ends.
  Runtime::Bounds bounds{Vec3(Largest), Vec3(-Largest)};
  for (const MeshData& mesh : meshes) {
    for (const Vec3& vertex : mesh.vertices) {
      // A single infinite vertex would stretch the bounds, and with them the cells, without limit.
      if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
        continue;
      bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    }
  }
  return bounds;
}

/// A grid file holds its bounds in the shortest decimals that read back the same, so this is only
/// room for rounding in the transforms.
constexpr float BoundsTolerance = 1e-3f;

// The added unit keeps the cell size above zero on an axis where the meshes are flat, which
// `ChooseLengths` then divides by. With a size of 10 and 21 counts, a cell is 11 / 21, or about
// 0.524.
Vec3 ChooseCellSize(const Runtime::Bounds& bounds, Vec3 cellCounts) {
  return (bounds.GetSize() + 1.0f) / cellCounts;
}

/// Cells each way, halves going to even. They may be too many for any grid.
glm::dvec3 ChooseLengths(const Runtime::Bounds& bounds, Vec3 cellSize) {
  const Vec3 dimensions = bounds.GetSize() / cellSize;
  // For that size of 10, 10 / 0.524 is about 19.09, which rounds to 19 and gives 20 cells, one
  // fewer than the 21 counts asked for.
  return glm::dvec3(std::rint(dimensions.x), std::rint(dimensions.y), std::rint(dimensions.z)) +
         1.0;
}

KovGridInfo MakeColdGrid(const Runtime::Bounds& bounds, Vec3 cellCounts, float resolution) {
  KovGridInfo grid;
  grid.mins = bounds.min;
  grid.maxs = bounds.max;
  grid.maxsMinsDif = bounds.GetSize();
  grid.cellSize = ChooseCellSize(bounds, cellCounts);
  grid.resolution = resolution;

  const glm::dvec3 lengths = ChooseLengths(bounds, grid.cellSize);
  // Casting a double beyond the range of int is undefined, so huge lengths are clamped first.
  const auto toLength = [](double cells) { return Runtime::SaturateToInt(cells); };
  grid.InitializeDimensions(toLength(lengths.x), toLength(lengths.y), toLength(lengths.z));

  for (int index = 0; index < grid.GetCellCount(); ++index) {
    grid.hitPoint[index] = KovGridInfo::HitPointTreshold;
    grid.lifeTime[index] = KovGridInfo::FullLifeTime;
    // These drift from the cells' true corners, as they do in every stored grid.
    grid.positions[index] = grid.mins + Vec3(grid.GetDimensionIndexes(index)) * resolution;
  }
  return grid;
}

AxisIndexes LocateVertex(const KovGridInfo& grid, Vec3 vertex) {
  if (const auto cell = grid.GetAxisIndexesOfLocalPosition(vertex)) return *cell;
  // Worked out for the log alone; the vertex itself falls back to cell zero, since the sampler
  // needs every corner inside the grid.
  const Vec3 cell = glm::round((vertex - grid.mins) / grid.cellSize);
  Runtime::Log::Error("{}-{}-{}", cell.x, cell.y, cell.z);
  return {};
}

void FillGrid(KovGridInfo& grid, KovTriangleSampler& sampler, const MeshData& mesh, int meshIndex) {
  std::vector<AxisIndexes> corners;
  corners.reserve(mesh.vertices.size());
  for (const Vec3& vertex : mesh.vertices) corners.push_back(LocateVertex(grid, vertex));

  const std::vector<int>& list = mesh.triangles;
  // One or two indexes left over at the end are ignored: seven indexes make two triangles.
  for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
    // `at` throws on an index outside the vertex list, negative ones included, which ends the
    // build.
    sampler.Add({corners.at(list[i]), corners.at(list[i + 1]), corners.at(list[i + 2])});
  }

  // Taking the cells also clears the sampler's list, so a cell that two meshes share is listed for
  // both.
  std::vector<int> cells = sampler.TakeCells();
  for (const int cell : cells) grid.flammable[cell] = true;
  // A mesh without cells gets no key at all, which `Fits` counts on.
  if (!cells.empty()) grid.meshToNodeMapping[meshIndex] = std::move(cells);
}

KovGridInfo Build(const std::vector<MeshData>& meshes) {
  KovGridInfo grid = KovMeshGridExtractor::GenerateGrid(
      meshes, KovMeshGridExtractor::ChooseCellCounts(meshes), KovMeshGridExtractor::Resolution);
  grid.EndInitialization();
  return grid;
}

Runtime::Task<> BuildOnWorker(std::vector<MeshData> meshes, KovMeshGridExtractor::Callback done) {
  // If the application ends first, destroying the future waits for the worker.
  std::future<KovGridInfo> build = std::async(std::launch::async, Build, std::move(meshes));
  // Blocks here instead of polling, so the result is ready at the first check after the next
  // frame.
  if (Runtime::Workers::Current().areAwaited) build.wait();
  do {
    co_await Runtime::NextFrame();
  } while (build.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  // `get` rethrows what the worker threw, and `done` is then not called.
  done(std::make_shared<KovGridInfo>(build.get()));
}

}  // namespace

KovMeshGridExtractor::KovMeshGridExtractor(
    std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshFilters)
    : _meshFilters(std::move(meshFilters)) {}

void KovMeshGridExtractor::GenerateGridAsync(Vec3 /*cellCount*/, const Runtime::Transform& parent,
                                             Callback callback) const {
  GenerateGridAsync(CaptureMeshes(parent), std::move(callback));
}

void KovMeshGridExtractor::GenerateGridAsync(std::vector<MeshData> meshes, Callback callback) {
  Runtime::StartTask(nullptr, BuildOnWorker(std::move(meshes), std::move(callback)));
}

std::vector<MeshData> KovMeshGridExtractor::CaptureMeshes(const Runtime::Transform& parent) const {
  // Only the position is taken off, so the parent's rotation and scale do not turn or stretch the
  // grid.
  const Vec3 origin = parent.GetPosition();
  std::vector<MeshData> meshes;
  for (const auto& filter : _meshFilters) {
    MeshData copy{filter->mesh->GetVertices(), filter->mesh->GetTriangles()};
    for (Vec3& vertex : copy.vertices)
      vertex = filter->GetTransform().TransformPoint(vertex) - origin;
    meshes.push_back(std::move(copy));
  }
  return meshes;
}

Vec3 KovMeshGridExtractor::ChooseCellCounts(std::span<const MeshData> meshes) {
  // A size of 10 gives 10 / 0.5 + 1 = 21, and a flat axis gives 1.
  return glm::ceil(glm::abs(MeasureBounds(meshes).GetSize()) / Resolution) + 1.0f;
}

bool KovMeshGridExtractor::Fits(const KovGridInfo& grid, std::span<const MeshData> meshes) {
  const Runtime::Bounds bounds = MeasureBounds(meshes);
  const Vec3 cellSize = ChooseCellSize(bounds, ChooseCellCounts(meshes));
  if (glm::dvec3(grid.GetLengths()) != ChooseLengths(bounds, cellSize)) return false;
  const auto isNear = [](Vec3 a, Vec3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(BoundsTolerance)));
  };
  if (!isNear(grid.mins, bounds.min) || !isNear(grid.maxs, bounds.max)) return false;

  std::vector<int> sampled;
  for (int index = 0; index < std::ssize(meshes); ++index) {
    // One whole triangle is enough to list a cell, as each of its samples lands in one.
    if (meshes[index].triangles.size() >= 3) sampled.push_back(index);
  }
  return std::ranges::equal(grid.meshToNodeMapping | std::views::keys, sampled);
}

KovGridInfo KovMeshGridExtractor::GenerateGrid(std::span<const MeshData> meshes, Vec3 cellCounts,
                                               float resolution) {
  KovGridInfo grid = MakeColdGrid(MeasureBounds(meshes), cellCounts, resolution);
  // Made after the grid has its dimensions, as it sizes its own table by the cell count, and
  // shared by all meshes so that its kept masks are reused.
  KovTriangleSampler sampler(grid);
  for (int index = 0; index < std::ssize(meshes); ++index) {
    FillGrid(grid, sampler, meshes[index], index);
  }
  return grid;
}

}  // namespace Kovenza::Engine::Systems::FireSystem
