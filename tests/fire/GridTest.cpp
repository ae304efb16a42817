/*
 * Checks the fire simulation in three stages: the cell grid, the extraction of a grid from meshes,
 * and the spreading of fire and smoke over it. Small grids made by hand pin exact values cell by
 * cell, while grids built from meshes are also worked out by PlainFire, and the two results must
 * be exactly equal. Random numbers come from fixed seeds, so both sides draw the same sequence and
 * a failure repeats. Some of the last tests run the spreader with its worker, where coolings and
 * new requests can arrive while a pass is under way.
 */
#include <climits>
#include <cmath>
#include <numeric>

#include "fire/spread/KovFireSpreader.h"
#include "plain/PlainFire.h"
#include "runtime/graphics/Primitives.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::Systems::FireSystem {
namespace {

using Model::AxisIndexes;
using Model::KovGridInfo;
using PlainFire::MeshData;
using Runtime::Random;
using Runtime::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using Meshes = std::vector<MeshData>;

/// Cold air in cells of one unit, so that a position is its own axis indexes.
KovGridInfo MakeGrid(AxisIndexes lengths, const std::vector<int>& flammable = {}) {
  KovGridInfo grid;
  // The arrays get their size here; filling them any earlier would touch no element.
  grid.InitializeDimensions(lengths.x, lengths.y, lengths.z);
  grid.cellSize = Vec3(1);
  std::ranges::fill(grid.hitPoint, 50.0f);
  std::ranges::fill(grid.lifeTime, 100.0f);
  for (const int index : flammable) grid.flammable[index] = true;
  // Mesh 0 owns exactly the flammable cells, so its burn amount is measured over them.
  grid.meshToNodeMapping[0] = flammable;
  grid.EndInitialization();
  return grid;
}

// The generator is a parameter so that PlainFire can be run on the same meshes, cell counts and
// step of 0.5. The counts come from the production extractor in both cases, so a comparison covers
// the cells found and not the choice of the grid's size.
KovGridInfo Build(const Meshes& meshes, decltype(&PlainFire::GenerateGrid) generate =
                                            KovMeshGridExtractor::GenerateGrid) {
  KovGridInfo grid = generate(meshes, KovMeshGridExtractor::ChooseCellCounts(meshes), 0.5f);
  grid.EndInitialization();
  return grid;
}

MeshData ToMesh(const Runtime::Geometry& geometry) {
  return {geometry.vertices, geometry.triangles};
}

/// Loose triangles of about one size, scattered through a box.
MeshData Scatter(Random& random, int count, Vec3 box, float size) {
  // The braces fix the order of the three draws as x, y, z. As arguments in parentheses they could
  // be evaluated in any order, and the same seed would give other meshes with another compiler.
  const auto within = [&](Vec3 extent) {
    return extent * Vec3{random.Value(), random.Value(), random.Value()};
  };
  MeshData mesh;
  for (int i = 0; i < count; ++i) {
    const Vec3 at = within(box);
    for (int corner = 0; corner < 3; ++corner) {
      // The index is taken before the vertex is added, so it names the vertex of the next line.
      // Triangle i owns vertices 3i to 3i + 2 and shares none.
      mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
      mesh.vertices.push_back(at + within(Vec3(size)));
    }
  }
  return mesh;
}

// Copies shared values into a plain vector, which the matchers can compare and print as numbers.
template <class T>
std::vector<T> Values(const std::vector<Model::KovSharedValue<T>>& shared) {
  return {shared.begin(), shared.end()};
}

// With origin 0, cell size 1 and a cap of 9, 99 becomes 9 but -3 stays -3, so callers must still
// deal with negative indexes. Values that do not fit an int, and NaN, give no index at all instead
// of an undefined conversion.
TEST(FireGrid, AnAxisIndexRoundsHalvesToEvenAndIsCappedOnlyAbove) {
  const struct {
    float v;
    std::optional<int> index;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {99, 9}, {-3, -3}, {3e9f, {}}, {-3e9f, {}}, {NAN, {}}};
  for (const auto& [v, index] : cases) EXPECT_EQ(KovGridInfo::GetIndex(v, 0, 1, 9), index) << v;
}

// In the 3 x 4 x 5 grid a cell is inner when it touches no side and is not in the top layer, y =
// 3. The bottom layer is no border by itself. The binary search also needs the border list to be
// sorted.
TEST(FireGrid, BordersAreTheSidesAndTheTopAndEdgesTheTwelveOfTheBox) {
  EXPECT_THAT(MakeGrid({1, 1, 1}).borderIndexes, ElementsAre(0));

  const KovGridInfo grid = MakeGrid({3, 4, 5});
  int edges = 0;
  for (int index = 0; index < grid.GetCellCount(); ++index) {
    const auto [x, y, z] = grid.GetDimensionIndexes(index);
    EXPECT_EQ(grid.IndexOf(x, y, z), index);
    const bool isInner = x == 1 && y < 3 && z > 0 && z < 4;
    EXPECT_NE(std::ranges::binary_search(grid.borderIndexes, index), isInner);
    edges += grid.CheckEdgeXAxis(index, x) || grid.CheckEdgeYAxis(index, y) ||
             grid.CheckEdgeZAxis(index, z, y);
  }
  // Eight corners, plus four edges along each axis without their corners: 3 - 2, 4 - 2 and 5 - 2
  // cells, 32 in all.
  EXPECT_EQ(edges, 8 + 4 * (1 + 2 + 3));
  // The first cell of the second plane is on an edge along z, not on one along x.
  const int secondPlane = grid.IndexOf(0, 0, 1);
  EXPECT_FALSE(grid.CheckEdgeXAxis(secondPlane, 0));
  EXPECT_TRUE(grid.CheckEdgeZAxis(secondPlane, 1, 0));
  EXPECT_EQ(grid.GetNeighbourIndex(grid.IndexOf(1, 2, 3), -1, 1, -1), grid.IndexOf(0, 3, 2));
  // Offsets of INT_MAX must end in a negative index and not overflow into a valid one.
  EXPECT_LT(grid.GetNeighbourIndex(0, INT_MAX, INT_MAX, INT_MAX), 0);
}

// Ignition sets a cube of cells to -25 and drops the part outside the grid. For x = 50 the centre
// is capped to 8, so a reach of 3 covers x from 5 to 8, four layers of 7 x 7. For x = -1 there is
// no cap, and a reach of 1 leaves just the layer x = 0, nine cells.
TEST(FireGrid, IgnitionIsClippedToTheGrid) {
  const struct {
    Vec3 at;
    int circle, cells;
  } cases[] = {{{4, 4, 4}, 1, 27}, {{0, 0, 0}, 1, 8},     {{50, 4, 4}, 3, 4 * 7 * 7},
               {{-1, 4, 4}, 1, 9}, {{-2e9f, 4, 4}, 1, 0}, {{4, 4, 4}, INT_MAX, 9 * 9 * 9},
               {{NAN, 4, 4}, 1, 0}};
  for (const auto& [at, circle, cells] : cases) {
    KovGridInfo grid = MakeGrid({9, 9, 9});
    grid.FireLocalPosition(at, circle);
    EXPECT_EQ(std::ranges::count(Values(grid.hitPoint), -25), cells) << at.x;
    EXPECT_EQ(grid.CheckLocalPositionIsOnFire(at, 0), cells > 0);
  }
}

// Cooling raises hit points by 20 * (1 - distance / 14) for a radius of 7, up to a limit of 50.
// Cell (2, 1) would get 45 + 17.1 and stops at 50, the cell at distance 7 still gets half, and the
// one at 8 gets nothing.
TEST(FireGrid, CoolingFadesWithDistanceAndDoesNotWrapAroundAFace) {
  KovGridInfo grid = MakeGrid({20, 3, 3});
  std::ranges::fill(grid.hitPoint, 0.0f);
  const auto at = [&](int x, int y) -> auto& { return grid.hitPoint[grid.IndexOf(x, y, 1)]; };
  at(2, 1) = 45;

  grid.CoolWorldPosition({0, 1, 1}, 20, 7);
  EXPECT_EQ(at(0, 1), 20);
  EXPECT_FLOAT_EQ(at(0, 2), 20 * (1 - 1 / 14.0f));
  EXPECT_EQ(at(2, 1), 50);
  EXPECT_EQ(at(7, 1), 10);
  EXPECT_EQ(at(8, 1), 0);
  // In row order this cell comes right before (0, 1), so index arithmetic without a bounds check
  // would cool it.
  EXPECT_EQ(at(19, 0), 0);

  // A radius of 0 cools the centre by the full amount and leaves its neighbours alone.
  grid.CoolWorldPosition({15, 1, 1}, 20, 0);
  EXPECT_EQ(at(15, 1), 20);
  EXPECT_EQ(at(14, 1), 0);
}

// The vertices span 10, 0 and 1 units. An axis without extent still gets one cell, and positions
// go up from the lowest vertex in steps of 0.5, so the last of the 20 along x lies at 2 + 9.5 =
// 11.5.
TEST(FireExtraction, SizesTheGridAroundTheVertices) {
  const KovGridInfo grid = Build({{{{2, 5, 1}, {12, 5, 1}, {2, 5, 2}}, {0, 1, 2}}});
  EXPECT_EQ(grid.GetLengths(), AxisIndexes(20, 1, 3));
  EXPECT_EQ(grid.cellSize, Vec3(11 / 21.0f, 1, 2 / 3.0f));
  EXPECT_EQ(grid.positions.back(), Vec3(2 + 19 * 0.5f, 5, 2));
}

TEST(FireExtraction, SamplesLeanTowardTheOriginAndEachMeshListsItsOwnCells) {
  const std::vector<Vec3> points = {Vec3(0), Vec3(5.2f), Vec3(10)};
  const KovGridInfo grid = Build({{points, {}}, {points, {1, 1, 1, 0, 0, 0}}, {points, {1, 1, 1}}});
  const int leaning = grid.IndexOf(9, 9, 9);
  EXPECT_THAT(grid.meshToNodeMapping,
              ElementsAre(Pair(1, ElementsAre(leaning, 0)), Pair(2, ElementsAre(leaning))));
  EXPECT_THAT(grid.flammableIndexes, ElementsAre(0, leaning));
  EXPECT_EQ(grid.meshBurnAmount.size(), 3u);
}

// The cases differ in shape to reach different paths: closed surfaces, a flat sheet, triangles
// smaller and larger than a cell, triangles wider than the box they start in, and a long thin
// grid. The order of cells within a mesh is compared too, not just the set.
TEST(FireExtraction, FindsTheSameCellsInTheSameOrderAsTakingEverySample) {
  Random random(7);
  const Meshes cases[] = {
      {ToMesh(Runtime::Primitives::Sphere(Vec3(6), 24)),
       ToMesh(Runtime::Primitives::Box({7, 1, 3}))},
      {ToMesh(Runtime::Primitives::Plane({9, 4}))},
      {Scatter(random, 200, Vec3(6), 0.8f), Scatter(random, 200, Vec3(6), 2.2f)},
      {Scatter(random, 30, Vec3(3), 12)},
      {Scatter(random, 200, {400, 1, 1}, 1.5f)}};
  for (const Meshes& meshes : cases) {
    const KovGridInfo fast = Build(meshes), plain = Build(meshes, PlainFire::GenerateGrid);
    EXPECT_EQ(fast.meshToNodeMapping, plain.meshToNodeMapping);
    EXPECT_EQ(fast.flammable, plain.flammable);
    EXPECT_EQ(fast.positions, plain.positions);
    EXPECT_EQ(Values(fast.hitPoint), Values(plain.hitPoint));
    EXPECT_EQ(Values(fast.lifeTime), Values(plain.lifeTime));
  }
}

TEST(FireExtraction, ABadVertexIsLoggedButAHugeMeshFails) {
  Testing::TestApp app;
  const KovGridInfo grid = Build({{{Vec3(0), Vec3(2), {INFINITY, 0, 0}}, {2, 2, 2}}});
  EXPECT_THAT(grid.flammableIndexes, ElementsAre(0));
  EXPECT_THAT(app.TakeErrors(), ElementsAre("inf-0-0"));

  // A span of 400 passes along one axis, as in the long scatter above, but not along all three.
  // With 3e38 the span itself overflows a float to infinity, which must be refused as well.
  for (const float size : {200.0f, 1e6f, 3e38f}) {
    EXPECT_THROW(Build({{{Vec3(-size), Vec3(size)}, {0, 1, 1}}}), Runtime::Error);
  }
}

// The first pass finds nothing hot, so it reports false and takes no life. In the second, cells 0
// and 2 are hot and both border cell 1, which must still burn just once. Cell 4 has no hot
// neighbour and keeps its values.
TEST(FireSpread, HotCellsBurnEachFlammableNeighbourOncePerPass) {
  KovGridInfo grid = MakeGrid({5, 1, 1}, {0, 1, 2, 3, 4});
  EXPECT_FALSE(KovFireSpreadPass(grid, Random(1)).SpreadFire(1));
  EXPECT_THAT(Values(grid.lifeTime), Each(100));

  grid.hitPoint = {-30, 50, -29.9f, 50, 5};
  grid.lifeTime = {0, 100, 0.01f, 100, 100};
  EXPECT_TRUE(KovFireSpreadPass(grid, Random(1)).SpreadFire(1));
  Random same(1);
  const auto draw = [&] { return static_cast<float>(same.Range(0, 300)) / 100; };
  // Replays the draws of the pass from the same seed, in cell order. The first belongs to cell 0,
  // which shows no change because its values stay as they were.
  const float burns[] = {draw(), draw(), draw(), draw()};
  EXPECT_THAT(Values(grid.hitPoint),
              ElementsAre(-30, 50 - burns[1], -29.9f - burns[2], 50 - burns[3], 5));
  EXPECT_THAT(Values(grid.lifeTime), ElementsAre(0, 100 - burns[1], 0, 100 - burns[3], 100));
  EXPECT_THAT(Values(grid.smoke), ElementsAre(0.25f, 0.25f, 0.25f, 0.25f, 0));
  // The burn amount is the share of the initial life that is gone: 100 each for cells 0 and 2,
  // plus the two burns, out of 5 * 100.
  EXPECT_NEAR(grid.meshBurnAmount[0], (200 + burns[1] + burns[3]) / 500, 1e-6);
}

// Cell 0 lies above 1, so it vents 0.25 and is flagged; cell 1, at exactly 1, does not vent. Smoke
// moves between cells 2 and 3, as 3 is air, but not between 1 and 2, which are both flammable.
TEST(FireSpread, SmokeEvensOutThroughAirAndVentsAboveTheThreshold) {
  KovGridInfo grid = MakeGrid({4, 1, 1}, {0, 1, 2});
  grid.smoke = {1.25f, 1, 0.5f, 0};
  KovFireSpreadPass(grid, Random(1)).SpreadFire(1);
  EXPECT_THAT(Values(grid.smoke), ElementsAre(1, 1, 0.25f, 0.25f));
  EXPECT_THAT(Values(grid.borderEmit), ElementsAre(true, false, false, false));
}

TEST(FireSpread, GivesTheSameValuesAsVisitingEveryNeighbour) {
  Random random(3);
  const Meshes cases[] = {{ToMesh(Runtime::Primitives::Sphere(Vec3(5), 16))},
                          {ToMesh(Runtime::Primitives::Sphere(Vec3(14), 12))},
                          {ToMesh(Runtime::Primitives::Plane({8, 3}))},
                          {Scatter(random, 20, {6, 2, 3}, 2), Scatter(random, 20, {6, 2, 3}, 1)}};
  for (const Meshes& meshes : cases) {
    // The second grid is a copy of the first, so the two spreaders start from identical cells and
    // only the passes can make them differ.
    KovGridInfo fast = Build(meshes), plain = fast;
    KovFireSpreadPass fastPass(fast, Random(5));
    PlainFire::Spreader plainPass(plain, Random(5));
    for (int pass = 0; pass < 40; ++pass) {
      // Drawn once, outside the inner loop, so that both grids are lit or cooled at the same
      // place.
      const Vec3 at = fast.positions[random.Pick(fast.flammableIndexes)];
      for (KovGridInfo* grid : {&fast, &plain}) {
        if (pass % 15 == 1) grid->FireLocalPosition(at, 1);
        if (pass % 15 == 12) grid->CoolWorldPosition(at, 60, 3);
      }
      ASSERT_EQ(fastPass.SpreadFire(6), plainPass.SpreadFire(6));
    }
    for (const auto values : {&KovGridInfo::hitPoint, &KovGridInfo::lifeTime, &KovGridInfo::smoke,
                              &KovGridInfo::meshBurnAmount}) {
      EXPECT_EQ(Values(fast.*values), Values(plain.*values));
    }
    EXPECT_EQ(Values(fast.borderEmit), Values(plain.borderEmit));
    // Guards against a comparison of two grids in which nothing ever burned.
    EXPECT_GT(fast.meshBurnAmount[0], 0.1f);
  }
}

// The three updates are queued before the worker starts and must become one pass, so the cell has
// emitted smoke just once. An update after Stop must not leave WaitUntilIdle waiting for a worker
// that is gone.
TEST(FireSpreader, RequestsMergeIntoOnePassAndStopEndsTheWorker) {
  const auto grid = std::make_shared<KovGridInfo>(MakeGrid({1, 1, 1}, {0}));
  grid->FireLocalPosition({}, 0);
  KovFireSpreader spreader(grid, Random(1));
  for (int i = 0; i < 3; ++i) spreader.Update({}, 1);
  spreader.Start();
  spreader.WaitUntilIdle();
  EXPECT_EQ(grid->smoke[0], KovFireSpreadPass::EmitAmount);
  EXPECT_TRUE(spreader.IsRunning());
  EXPECT_FALSE(spreader.IsFireExtinguished());

  grid->CoolWorldPosition({}, 100, 0);
  spreader.Update({}, 1);
  spreader.WaitUntilIdle();
  EXPECT_TRUE(spreader.IsFireExtinguished());

  spreader.Stop();
  spreader.Update({}, 1);
  spreader.WaitUntilIdle();
  EXPECT_FALSE(spreader.IsRunning());
}

// The stop is requested before the pass begins. The first cells may still burn, but the one before
// the last must be untouched and the burn amount must not be updated from a partial pass.
TEST(FireSpreader, AStopEndsAPassLongBeforeTheLastCell) {
  // Many short rows, one long one, and planes enough that threads share the pass.
  for (const AxisIndexes& lengths :
       {AxisIndexes(3, 64, 1), AxisIndexes(50000, 1, 1), AxisIndexes(40, 40, 40)}) {
    std::vector<int> everyCell(static_cast<std::size_t>(lengths.x) * lengths.y * lengths.z);
    std::iota(everyCell.begin(), everyCell.end(), 0);
    KovGridInfo grid = MakeGrid(lengths, everyCell);
    std::ranges::fill(grid.hitPoint, KovGridInfo::IgnitedHitPoint);
    std::stop_source stop;
    stop.request_stop();
    KovFireSpreadPass(grid, Random(1), stop.get_token()).SpreadFire(1);
    EXPECT_LT(grid.lifeTime[1], 100) << lengths.x;
    EXPECT_EQ(grid.lifeTime[grid.GetCellCount() - 2], 100) << lengths.x;
    EXPECT_EQ(grid.meshBurnAmount[0], 0) << lengths.x;
  }
}

TEST(FireSpreader, RefusesAGridWhoseIndexesLeaveIt) {
  auto grid = std::make_shared<KovGridInfo>(MakeGrid({2, 1, 1}, {0}));
  // Valid indexes are 0 and 1. The bad one is added after EndInitialization, so the spreader's
  // constructor has to find it.
  grid->meshToNodeMapping[0].push_back(2);
  // The braces matter: with parentheses the statement would declare a variable named grid instead
  // of constructing a spreader from it.
  EXPECT_THROW(KovFireSpreader{grid}, Runtime::Error);
}

TEST(FireSpreader, LosesNoCoolingAndNeverReadsExtinguishedInMidPass) {
  // The fire is in the last cells, so most of a pass sees nothing hot.
  constexpr int Last = 99;
  const auto grid = std::make_shared<KovGridInfo>(MakeGrid({Last + 1, 1, 1}, {Last}));
  // Cell 98 is lit but not flammable. It stays hot throughout, as the coolings below have radius 0
  // and hit cell 99.
  grid->FireLocalPosition({Last - 1, 0, 0}, 0);
  grid->hitPoint[Last] = 0;
  KovFireSpreader spreader(grid, Random(1));
  spreader.HitDelta = 0;  // The worker still writes the hit point, but leaves its value.
  spreader.Start();

  // Each cooling adds 2^-15, and all partial sums are exact in a float, so the total is exactly 1.
  // A single cooling overwritten by the worker between its read and its write would leave less.
  constexpr int Coolings = 1 << 15;
  for (int i = 0; i < Coolings; ++i) {
    spreader.Update({}, 1);
    grid->CoolWorldPosition({Last, 0, 0}, 1.0f / Coolings, 0);
    ASSERT_FALSE(spreader.IsFireExtinguished());
  }
  spreader.WaitUntilIdle();
  EXPECT_EQ(grid->hitPoint[Last], 1);
}

}  // namespace
}  // namespace Kovenza::Engine::Systems::FireSystem
