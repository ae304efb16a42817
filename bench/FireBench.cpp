#include <benchmark/benchmark.h>

#include "fire/spread/KovFireSpreadPass.h"
#include "plain/PlainFire.h"
#include "runtime/graphics/Primitives.h"

namespace Benchmarks {
namespace {

using Kovenza::Engine::Systems::FireSystem::KovFireSpreadPass;
using Kovenza::Engine::Systems::FireSystem::KovMeshGridExtractor;
using PlainFire::Grid;
using PlainFire::MeshData;
using Runtime::Vec3;

/// Segments around a sphere: about 50,000 small triangles, or 200 that span many cells.
constexpr int Fine = 224;
constexpr int Coarse = 14;

std::vector<MeshData> MakeSphere(float radius, int segments) {
  const Runtime::Geometry sphere = Runtime::Primitives::Sphere(Vec3(2 * radius), segments);
  return {{sphere.vertices, sphere.triangles}};
}

template <auto Generate, int Segments>
void BuildGrid(benchmark::State& state) {
  const std::vector<MeshData> meshes = MakeSphere(10, Segments);
  const Vec3 counts = KovMeshGridExtractor::ChooseCellCounts(meshes);
  for ([[maybe_unused]] auto iteration : state) {
    Grid grid = Generate(meshes, counts, KovMeshGridExtractor::Resolution);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["triangles"] = static_cast<double>(meshes[0].triangles.size()) / 3;
}

/// The eleventh pass after the side of a sphere of 100 cells each way was ignited.
template <class Pass>
void Spread(benchmark::State& state) {
  constexpr float Radius = 24.9f;
  constexpr float HitDelta = 0.4f;
  constexpr int EarlierPasses = 10;
  const std::vector<MeshData> meshes = MakeSphere(Radius, Fine);
  Grid burning = KovMeshGridExtractor::GenerateGrid(
      meshes, KovMeshGridExtractor::ChooseCellCounts(meshes), KovMeshGridExtractor::Resolution);
  burning.EndInitialization();
  burning.FireLocalPosition({Radius, 0, 0}, 1);
  Pass earlier(burning, Runtime::Random(1));
  for (int i = 0; i < EarlierPasses; ++i) earlier.SpreadFire(HitDelta);

  Grid grid = burning;
  Pass pass(grid, Runtime::Random(2));
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(pass.SpreadFire(HitDelta));
    state.PauseTiming();
    grid = burning;
    state.ResumeTiming();
  }
  state.counters["cells"] = grid.GetCellCount();
}

constexpr auto Fast = KovMeshGridExtractor::GenerateGrid;
constexpr auto Plain = PlainFire::GenerateGrid;

BENCHMARK(BuildGrid<Fast, Fine>)->Name("FireGrid");
BENCHMARK(BuildGrid<Plain, Fine>)->Name("FireGridPlain");
BENCHMARK(BuildGrid<Fast, Coarse>)->Name("FireGridCoarse");
BENCHMARK(BuildGrid<Plain, Coarse>)->Name("FireGridCoarsePlain");
BENCHMARK(Spread<KovFireSpreadPass>)->Name("FireSpread");
BENCHMARK(Spread<PlainFire::Spreader>)->Name("FireSpreadPlain");

}  // namespace
}  // namespace Benchmarks
