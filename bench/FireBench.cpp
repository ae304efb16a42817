#include <benchmark/benchmark.h>

#include <optional>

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

template <class T>
std::vector<T> Values(
    const std::vector<Kovenza::Engine::Systems::FireSystem::Model::KovSharedValue<T>>& shared) {
  return {shared.begin(), shared.end()};
}

/// Whether two grids hold the same cells and values, so that a twin is timed doing the same work.
bool IsSame(const Grid& a, const Grid& b) {
  return a.meshToNodeMapping == b.meshToNodeMapping && a.flammable == b.flammable &&
         a.positions == b.positions && Values(a.hitPoint) == Values(b.hitPoint) &&
         Values(a.lifeTime) == Values(b.lifeTime) && Values(a.smoke) == Values(b.smoke) &&
         Values(a.borderEmit) == Values(b.borderEmit) &&
         Values(a.meshBurnAmount) == Values(b.meshBurnAmount);
}

std::vector<MeshData> MakeSphere(float radius, int segments) {
  const Runtime::Geometry sphere = Runtime::Primitives::Sphere(Vec3(2 * radius), segments);
  return {{sphere.vertices, sphere.triangles}};
}

template <auto Generate, int Segments>
void BuildGrid(benchmark::State& state) {
  const std::vector<MeshData> meshes = MakeSphere(10, Segments);
  const Vec3 counts = KovMeshGridExtractor::ChooseCellCounts(meshes);
  Grid grid;
  for ([[maybe_unused]] auto iteration : state) {
    grid = Generate(meshes, counts, KovMeshGridExtractor::Resolution);
    benchmark::DoNotOptimize(grid);
  }
  if constexpr (Generate != KovMeshGridExtractor::GenerateGrid) {
    if (!IsSame(grid, KovMeshGridExtractor::GenerateGrid(meshes, counts,
                                                         KovMeshGridExtractor::Resolution))) {
      state.SkipWithError("The cells differ from the fast build's");
    }
  }
  state.counters["triangles"] = static_cast<double>(meshes[0].triangles.size()) / 3;
}

constexpr float SpreadRadius = 24.9f;
constexpr float HitDelta = 0.4f;

/// The eleventh pass over a sphere of 100 cells each way, whose side was ignited: a small fire, and
/// smoke in four cells of ten. Each pass starts where the tenth left the grid and the pass.
template <class Pass>
class EleventhPass {
 public:
  explicit EleventhPass(const std::vector<MeshData>& meshes)
      : _grid(KovMeshGridExtractor::GenerateGrid(meshes,
                                                 KovMeshGridExtractor::ChooseCellCounts(meshes),
                                                 KovMeshGridExtractor::Resolution)) {
    constexpr int EarlierPasses = 10;
    _grid.EndInitialization();
    _grid.FireLocalPosition({SpreadRadius, 0, 0}, 1);
    _earlier.emplace(_grid, Runtime::Random(1));
    for (int i = 0; i < EarlierPasses; ++i) _earlier->SpreadFire(HitDelta);
    _burning = _grid;
  }

  /// Untimed.
  void Reset() {
    _grid = _burning;
    _pass.emplace(*_earlier);
  }
  bool Run() { return _pass->SpreadFire(HitDelta); }
  const Grid& GetGrid() const { return _grid; }

 private:
  Grid _grid, _burning;
  std::optional<Pass> _earlier, _pass;
};

template <class Pass>
void Spread(benchmark::State& state) {
  const std::vector<MeshData> meshes = MakeSphere(SpreadRadius, Fine);
  EleventhPass<Pass> pass(meshes);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    pass.Reset();
    state.ResumeTiming();
    benchmark::DoNotOptimize(pass.Run());
  }
  state.counters["cells"] = pass.GetGrid().GetCellCount();

  if constexpr (!std::is_same_v<Pass, KovFireSpreadPass>) {
    EleventhPass<KovFireSpreadPass> fast(meshes);
    fast.Reset();
    pass.Reset();
    if (fast.Run() != pass.Run() || !IsSame(pass.GetGrid(), fast.GetGrid())) {
      state.SkipWithError("The values differ from the fast pass's");
    }
  }
}

constexpr auto Fast = KovMeshGridExtractor::GenerateGrid;
constexpr auto Plain = PlainFire::GenerateGrid;

BENCHMARK(BuildGrid<Fast, Fine>)->Name("FireGrid");
BENCHMARK(BuildGrid<Plain, Fine>)->Name("FireGridPlain");
BENCHMARK(BuildGrid<Fast, Coarse>)->Name("FireGridCoarse");
BENCHMARK(BuildGrid<Plain, Coarse>)->Name("FireGridCoarsePlain");
// The fast pass shares its work between threads: the time is the wall's, the processor time that of
// every thread.
BENCHMARK(Spread<KovFireSpreadPass>)->Name("FireSpread")->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Spread<PlainFire::Spreader>)
    ->Name("FireSpreadPlain")
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace Benchmarks
